/*
 * Reads the landscape flag from the inventory before each push, so the device gets its current
 * value with the other settings.
 */
#include "foundation/rotation/DeviceRotationManager.h"

#include "platform/Services.h"
#include "rules/inventory/Inventory.h"

void DeviceRotationManager::updateDeviceSetting() {
    setLandscapeEnabled(Inventory::getInstance().getSystemFlag(SystemFlag::SecondLogAvailable));
    platform::activity().updateRotationSettings({isEnable(), type_, landscapeEnabled_});
}
