/*
 * Runs a purchase as a chain of callbacks: the state decides whether to ask, the answer decides
 * whether to pay, and the result of paying goes to the caller through report. Callers can also
 * enter at tryToDevelop and skip the question.
 */
#include "scene/dialogs/EquipmentDialogUtils.h"

#include "foundation/sound/SoundManager.h"
#include "rules/inventory/Inventory.h"
#include "scene/dialogs/PurchaseDialog.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"

namespace {

void report(const EquipmentDialogUtils::DoneCallback& onDone, bool owned) {
    if (onDone) {
        onDone(owned);
    }
}

}  // namespace

void EquipmentDialogUtils::showDevelopEquipmentDialog(GameEnums::ItemType type, std::uint32_t id, DoneCallback onDone) {
    Inventory& inventory = Inventory::getInstance();
    // Done before the state is checked, so the mark goes even when the player declines or the
    // thing is locked.
    inventory.confirm(type, id);
    const ItemState& state = inventory.getItemState(type, id);
    if (state.isOwned()) {
        report(onDone, true);
    } else if (state.isNormal()) {
        DialogUtils::showAsModal(PurchaseDialog::create(type, id, [type, id, onDone](int result) {
            if (result == DialogBase::ResultOk) {
                tryToDevelop(type, id, onDone);
            } else {
                report(onDone, false);
            }
        }));
    }
}

void EquipmentDialogUtils::tryToDevelop(GameEnums::ItemType type, std::uint32_t id, DoneCallback onDone) {
    Inventory& inventory = Inventory::getInstance();
    switch (inventory.develop(type, id, false)) {
        case Inventory::DevelopResult::Done:
            rktlib::SoundManager::getInstance().playSe("Buy");
            // Repeated here because tryToDevelop can be called without the dialog step that
            // confirms first.
            inventory.confirm(type, id);
            report(onDone, true);
            break;
        case Inventory::DevelopResult::NotEnoughFp:
            // The failure is reported from the message's own callback, so the caller does not hear
            // of it here and can't assume an answer when tryToDevelop returns.
            MessageDialogFactory::show("NOT_ENOUGH_FP", [onDone](int) { report(onDone, false); });
            break;
        default: report(onDone, false); break;
    }
}
