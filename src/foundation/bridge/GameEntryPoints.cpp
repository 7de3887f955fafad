/*
 * Forwards the calls the platform layer makes into the game to GameApplication and
 * DeviceRotationManager; no state is kept here and no call depends on another.
 */
#include "platform/GameEntryPoints.h"

#include "app/GameApplication.h"
#include "foundation/rotation/DeviceRotationManager.h"

namespace platform::game {

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<GameApplication>();
}

void loadSystemSettings() {
    GameApplication::loadSystemSettings();
}

void updateDeviceRotation() {
    DeviceRotationManager::getInstance().update();
}

void changeSafeInsets(engine::Insets safeInsets) {
    GameApplication::changeSafeInsets(safeInsets);
}

}  // namespace platform::game
