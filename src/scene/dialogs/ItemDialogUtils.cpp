/*
 * Leads a tapped item through its dialogs to use, purchase or development. An item that is held
 * goes to the question whether to use it; one that is not goes to the purchase question, where a
 * yes buys one piece and passes straight on to its use. No state is kept between the steps: the
 * logs, the item id and the done callback travel as arguments and inside the close callbacks.
 * Lasting items go to EquipmentDialogUtils under ItemType::Item.
 */
#include "scene/dialogs/ItemDialogUtils.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/dialogs/PurchaseDialog.h"
#include "scene/dialogs/UseItemDialog.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"

using GameEnums::ItemType;

namespace {

// Calling an empty std::function throws, so the flows end through this check.
void finish(const ItemDialogUtils::DoneCallback& onDone) {
    if (onDone) {
        onDone();
    }
}

}  // namespace

DialogBase::CloseCallback ItemDialogUtils::continueOnYes(void (*onYes)(Logs, std::uint32_t, DoneCallback), Logs logs,
                                                         std::uint32_t itemId, DoneCallback onDone) {
    // The captures are held by value because the answer comes after this function has returned.
    // They are copied again into `onYes`, which takes its arguments by value and may move them on
    // to the next dialog.
    return [onYes, logs = std::move(logs), itemId, onDone = std::move(onDone)](int result) {
        if (result == DialogBase::ResultOk) {
            onYes(logs, itemId, onDone);
        } else {
            finish(onDone);
        }
    };
}

void ItemDialogUtils::showUseItemDialog(Logs logs, std::uint32_t itemId, DoneCallback onDone) {
    if (Inventory::getInstance().getItemState(ItemType::Item, itemId).getQuantity() != 0) {
        DialogUtils::showAsModal(UseItemDialog::create(std::move(logs), itemId, std::move(onDone)));
        return;
    }
    const auto* entry = GameDataManager::getInstance().findItem(ItemType::Item, itemId);
    // At 9,999,999 the purchase is still offered; at 10,000,000 it is not. The check comes after
    // the one for held pieces, so an item that is not for sale can still be used while the player
    // has one.
    if (entry && static_cast<std::uint32_t>(entry->price()) > HighestPrice) {
        return;
    }
    DialogUtils::showAsModal(PurchaseDialog::create(
        ItemType::Item, itemId, continueOnYes(tryToBuyAndUse, std::move(logs), itemId, std::move(onDone))));
}

void ItemDialogUtils::tryToBuyAndUse(Logs logs, std::uint32_t itemId, DoneCallback onDone) {
    const Inventory::BuyResult result = Inventory::getInstance().buyItem(itemId, 1);
    if (result == Inventory::BuyResult::Bought) {
        rktlib::SoundManager::getInstance().playSe("Buy");
        tryToUse(std::move(logs), itemId, std::move(onDone));
    } else if (result == Inventory::BuyResult::NotEnoughFp) {
        MessageDialogFactory::show("NOT_ENOUGH_FP", [onDone](int) { finish(onDone); });
    }
}

void ItemDialogUtils::tryToUse(Logs logs, std::uint32_t itemId, DoneCallback onDone) {
    const ItemManager::Usability usability = logs.front()->canUseItem(itemId);
    if (usability.isUsableNow) {
        Inventory::getInstance().useItem(logs, itemId);
        finish(onDone);
        return;
    }
    MessageDialogFactory::show(usability.messageId, [usability, logs, itemId, onDone](int result) {
        // ResultOk alone is not enough, since the message may be a plain refusal as well as a
        // question. Only isUsableAfterConfirmation tells them apart, so agreeing to a refusal uses
        // nothing up.
        if (result == DialogBase::ResultOk && usability.isUsableAfterConfirmation) {
            Inventory::getInstance().useItem(logs, itemId);
        }
        finish(onDone);
    });
}

void ItemDialogUtils::showSimpleNameAndDescDialog(std::uint32_t itemId, DoneCallback onDone) {
    DialogUtils::showAsModal(createSimpleNameAndDescDialog(itemId, [onDone](int) { finish(onDone); }));
}

DialogBase* ItemDialogUtils::createSimpleNameAndDescDialog(std::uint32_t itemId, DialogBase::CloseCallback onClose) {
    const GameDataManager& data = GameDataManager::getInstance();
    return MessageDialogFactory::create("OWNED_ITEM", std::move(onClose), data.getItemName(ItemType::Item, itemId),
                                        data.getItemDescription(ItemType::Item, itemId));
}

void ItemDialogUtils::showDevelopItemDialog(std::uint32_t itemId, EquipmentDialogUtils::DoneCallback onDone) {
    EquipmentDialogUtils::showDevelopEquipmentDialog(ItemType::Item, itemId, std::move(onDone));
}

void ItemDialogUtils::tryToDevelop(std::uint32_t itemId, EquipmentDialogUtils::DoneCallback onDone) {
    EquipmentDialogUtils::tryToDevelop(ItemType::Item, itemId, std::move(onDone));
}
