/*
 * Announces an unlocked item and decides whether the banner carries a button. The decision is made
 * once, during init(), from the tutorial flag and the inventory. A tap on the button closes the
 * banner, and for equipment first opens the dialog of its log.
 */
#include "ui/banners/ItemUnlockNotification.h"

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "scene/dialogs/WoodDialog.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogUtils.h"

using GameEnums::ItemType;

DialogBase* ItemUnlockNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    return createOf<ItemUnlockNotification>(args, std::move(onClose));
}

bool ItemUnlockNotification::init(ItemType type, std::uint32_t id, CloseCallback onClose) {
    if (!ItemNotificationBase::init("gr/anim/window/equip_unlock_message.bin", type, id, std::move(onClose))) {
        return false;
    }
    setupDevelopButton();
    return true;
}

bool ItemUnlockNotification::canBeDeveloped() const {
    Inventory& inventory = Inventory::getInstance();
    // Plain items never get the button; a log or a piece of equipment gets it only while its own
    // state is normal.
    if (!inventory.getSystemFlag(SystemFlag::TutorialFinished) || type_ == ItemType::Item ||
        !inventory.getItemState(type_, id_).isNormal()) {
        return false;
    }
    // A log's dialog could put the log into the box without its having been paid for.
    return !isEquipment() || inventory.getItemState(ItemType::Wood, getWoodId()).isOwned();
}

void ItemUnlockNotification::setupDevelopButton() {
    offerOkButton(canBeDeveloped());
}

bool ItemUnlockNotification::uiTapped(const std::string& name) {
    if (name != OkButtonName) {
        return DialogBase::uiTapped(name);
    }
    // A log can have the button too, but there the tap only closes the banner.
    if (isEquipment()) {
        openWoodDialog();
    }
    closeDialog(ResultCancel);
    return true;
}

void ItemUnlockNotification::openWoodDialog() const {
    // The dialog needs the plant's logic from the running plant scene, so elsewhere nothing opens.
    if (PlantScene* scene = PlantScene::getRunning()) {
        const int plant = GameDataManager::getInstance().getPlantIdForEquipment(type_, id_);
        DialogUtils::showAsModal(WoodDialog::create(scene->getPlantLogics().at(plant), getWoodId()));
    }
}
