/*
 * Finds an entry by key, then its text by language code, and formats that text with fmt. Both are
 * binary searches, so the table must be sorted by key and each entry by language.
 */
#include "foundation/text/StringTableData.h"

#include "engine/base/Log.h"
#include "foundation/text/LocalizeManager.h"
#include "schemas/StringTable_generated.h"

StringTableData::StringTableData() : table_("gd/st.bin") {}

bool StringTableData::hasString(const std::string& key) {
    return orEmpty(getInstance().table_->entries()).LookupByKey(key.c_str()) != nullptr;
}

std::string StringTableData::format(const std::string& key, fmt::format_args args) const {
    const std::string& langCode = LocalizeManager::getInstance().getLangCode();
    const auto* entry = orEmpty(table_->entries()).LookupByKey(key.c_str());
    // An unknown key and an untranslated one end alike, with no fallback to another language.
    const auto* localized = entry != nullptr ? orEmpty(entry->text()).LookupByKey(langCode.c_str()) : nullptr;
    if (localized == nullptr) {
        engine::log::contentFault("The string table has no text {} in \"{}\"", key, langCode);
        return {};
    }
    return fmt::vformat(flatbuffers::GetStringView(localized->text()), args);
}
