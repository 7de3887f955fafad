/*
 * Looks messages up by id in a loaded table and turns their pages into localized, formatted text.
 * formatMessage() fetches the entry, localizes each page and passes the text through formatPage().
 */
#include "ui/messages/MessageManager.h"

#include "engine/base/Log.h"
#include "foundation/text/LocalizeManager.h"

namespace {

std::string formatPage(const std::string& id, const std::string& text, fmt::format_args args) {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        engine::log::contentFault("The message {} does not fit its arguments: {}", id, error.what());
        // Text that cannot be formatted is shown raw, placeholders included, so a content mistake
        // does not end the game.
        return text;
    }
}

}  // namespace

MessageManager::MessageManager() : table_("gd/ms.bin") {}

const GameData::Message::MessageEntry* MessageManager::getMessageEntry(const std::string& id) const {
    // LookupByKey is a binary search, so the table's entries must be sorted by id.
    return orEmpty(table_->entries()).LookupByKey(id.c_str());
}

MessageManager::Message MessageManager::formatMessage(const std::string& id, fmt::format_args args) const {
    Message message{id, {}};
    const auto* entry = getMessageEntry(id);
    if (!entry) {
        return message;
    }
    for (const auto* page : orEmpty(entry->pages())) {
        const std::string text = LocalizeManager::getInstance().getLocalizedString(page->texts());
        if (text.empty()) {
            // Texts "A", "" and "C" give a single page, "A".
            break;
        }
        message.pages.push_back(
            {flatbuffers::GetString(page->image()), flatbuffers::GetString(page->extra()), formatPage(id, text, args)});
    }
    return message;
}
