/*
 * Turns a tap on one of the fold-out menu's buttons into a UI event, folds the menu, and shows
 * marks and locked buttons from the inventory's state. init() looks up the three mark nodes once
 * and refresh() writes to them later, so init() has to succeed first. Whether the menu is open is
 * not stored here: the checkbox widget's value is the only record, which closeMenu() clears and
 * isOpened() reads.
 */
#include "scene/hud/MainMenu.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/Finger.h"

namespace {

constexpr const char* MenuCheckboxName = "checkbox_menu";
constexpr const char* EquipButtonName = "ui_button_equip";
constexpr const char* TitleButtonName = "ui_button_title_4";
constexpr const char* SettingButtonName = "ui_button_setting_3";
constexpr const char* LicenseButtonName = "ui_button_lc_2";
constexpr const char* LockButtonName = "ui_button_fgl_1";
constexpr const char* DaizukanButtonName = "ui_button_lib";

/// The hand points down from above: at the folded menu's checkbox a little right of its middle, and at the
/// equipment button.
constexpr engine::Vec2 MenuFingerPosition{60, 0};
constexpr engine::Vec2 MenuFingerOffset{0, 120};
constexpr engine::Vec2 EquipFingerOffset{0, 100};

// showFinger() compares these with the number that spotOf() takes from the parameters, so the
// values must not change without the callers.
enum Spot { FoldedMenu = 0, EquipButton = 1 };

bool hasNewEquipment(int plant) {
    using enum GameEnums::ItemType;
    return std::ranges::any_of(std::array{Light, Heater, Humidifier, Wood},
                               [&](auto type) { return Inventory::getInstance().isNoticeItemAvailable(type, plant); });
}

}  // namespace

bool MainMenu::init() {
    if (!UiBase::init("gr/anim/common/ui_menu.bin", "MainMenu")) {
        return false;
    }
    menuMark_ = findMark(layout_);
    equipmentMark_ = findMark(widgetNode(EquipButtonName));
    libraryMark_ = findMark(widgetNode(DaizukanButtonName));
    return true;
}

// For example, a decided ui_button_lib folds the menu and then sends OpenLibraryIndex, while
// checkbox_menu is not in the list and sends None.
void MainMenu::widgetDecided(const std::string& name) {
    using enum UiEvent::EventType;
    static constexpr CommandButton Buttons[] = {
        {EquipButtonName, OpenLogList},      {TitleButtonName, ReturnToTitle}, {SettingButtonName, OpenSettings},
        {LicenseButtonName, OpenPlayerCard}, {LockButtonName, EnterLockMode},  {DaizukanButtonName, OpenLibraryIndex},
    };
    // The check box takes its new value only after this, so it can still open the menu.
    closeMenu();
    sendCommandOf(name, Buttons);
}

void MainMenu::closeMenu() {
    setOn(MenuCheckboxName, false);
}

bool MainMenu::isOpened() const {
    return isOn(MenuCheckboxName);
}

void MainMenu::refresh(std::span<const int> shownPlants) {
    updateNotifications(shownPlants);
    enableByFlag(LockButtonName, SystemFlag::LockModeEnabled);
    enableByFlag(EquipButtonName, SystemFlag::LogListButtonEnabled);
    enableByFlag(DaizukanButtonName, SystemFlag::LibraryIndexButtonEnabled);
    enableByFlag(LicenseButtonName, SystemFlag::LicenseCardButtonEnabled);
}

// The menu's own mark is the union of the two inside it, so news can still be noticed while the
// buttons are folded away. With no logs shown, any_of() gives false, and only the library can
// light it.
void MainMenu::updateNotifications(std::span<const int> shownPlants) {
    const bool equipment = std::ranges::any_of(shownPlants, hasNewEquipment);
    const bool library = FunglingNewFlagManager::getInstance().isFunglingNewFlagForDaizukanOn();
    equipmentMark_->setVisible(equipment);
    libraryMark_->setVisible(library);
    menuMark_->setVisible(equipment || library);
}

// Each spot fits only one state of the menu. Asked for spot 1 while the menu is folded, it moves
// nothing and returns false.
bool MainMenu::showFinger(Finger* finger, const std::vector<int>& params) {
    const int spot = spotOf(params);
    if (spot == FoldedMenu && !isOpened()) {
        return pointFingerAt(*finger, MenuCheckboxName, MenuFingerPosition, MenuFingerOffset);
    }
    if (spot == EquipButton && isOpened()) {
        return pointFingerAt(*finger, EquipButtonName, {}, EquipFingerOffset);
    }
    return false;
}
