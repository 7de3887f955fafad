/*
 * Builds the question from the item's name and description and ties its answer to the flow in
 * ItemDialogUtils, where a yes goes to tryToUse() and any other answer ends the flow.
 */
#include "scene/dialogs/UseItemDialog.h"

#include "engine/base/Log.h"
#include "foundation/data/GameDataManager.h"
#include "quest/script/ScriptManager.h"
#include "ui/dialogs/Finger.h"

using GameEnums::ItemType;

namespace {

constexpr const char* WindowPath = "gr/anim/window/jii_message_itemwindow.bin";
constexpr const char* MessageId = "USE_ITEM";
constexpr engine::Vec2 FingerOffset{0, -26};

}  // namespace

bool UseItemDialog::init(ItemDialogUtils::Logs logs, std::uint32_t itemId, ItemDialogUtils::DoneCallback onDone) {
    itemId_ = itemId;
    const MessageManager& messages = MessageManager::getInstance();
    // Checked before the text is fetched, so a missing entry is logged as a content fault and the
    // dialog is not created.
    if (!messages.isMessageAvailable(MessageId)) {
        engine::log::contentFault("There is no message {}", MessageId);
        return false;
    }
    const GameDataManager& data = GameDataManager::getInstance();
    auto message = messages.getMessage(MessageId, data.getItemName(ItemType::Item, itemId),
                                       data.getItemDescription(ItemType::Item, itemId));
    auto onClose =
        ItemDialogUtils::continueOnYes(ItemDialogUtils::tryToUse, std::move(logs), itemId, std::move(onDone));
    if (!MessageDialog::init(WindowPath, std::move(message), engine::TextHAlignment::Center, std::move(onClose))) {
        return false;
    }
    // Comes last, so a dialog whose init() has failed is never registered as a tutor.
    ScriptManager::getInstance().registerTutor("UseItemDialog", this);
    return true;
}

bool UseItemDialog::showFinger(Finger* finger, const std::vector<int>& params) {
    // The id is the second value here, after the spot: for item 7, {-2, 7} points at the OK button
    // and {-1, 7} at the cancel button. On a mismatch the finger is left untouched.
    if (params.size() < 2 || params[1] != static_cast<int>(itemId_)) {
        return false;
    }
    finger->setVisible(isWaiting());
    switch (params[0]) {
        case OkSpot: return pointAtWidget(*finger, OkButtonName, FingerOffset);
        case CancelSpot: return pointAtWidget(*finger, CancelButtonName, FingerOffset);
        default: return false;
    }
}
