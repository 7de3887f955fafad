/*
 * Offers three rotation types in a drop-down list that starts on the type DeviceRotationManager
 * reports, and hands a choice to PreferencesManager.
 */
#include "app/settings/SettingComponentDeviceRotation.h"

#include "foundation/settings/PreferencesManager.h"

using RotationType = DeviceRotationManager::DeviceRotationType;

bool SettingComponentDeviceRotation::init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table) {
    return SettingComponent::init(createAnimPath("gr/anim/system/rotate_setting", layoutType), table);
}

void SettingComponentDeviceRotation::setupUis(const std::shared_ptr<UiTable>& table) {
    // The enum's numbers serve as the list's values, and valueChosen() casts them back, so a type
    // added here needs no change there.
    const Choices types = {
        {int(RotationType::Device), "ROTATION_TYPE_NAME_DEVICE"},
        {int(RotationType::Portrait), "ROTATION_TYPE_NAME_PORTRAIT"},
        {int(RotationType::Landscape), "ROTATION_TYPE_NAME_LANDSCAPE"},
    };
    setupDropDown(*table, DropDownName, DropDownId, types,
                  int(DeviceRotationManager::getInstance().getDeviceRotationType()));
}

void SettingComponentDeviceRotation::valueChosen(int value) {
    PreferencesManager::getInstance().setDeviceRotationType(RotationType(value));
}
