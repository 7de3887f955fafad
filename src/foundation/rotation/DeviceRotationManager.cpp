#include "foundation/rotation/DeviceRotationManager.h"

#include "platform/Services.h"

void DeviceRotationManager::updateDeviceSetting() {
    // TODO(inventory): setLandscapeEnabled from system flag 16.
    platform::activity().updateRotationSettings({isEnable(), type_, landscapeEnabled_});
}
