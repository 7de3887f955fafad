#include "platform/GameEntryPoints.h"

#include "foundation/rotation/DeviceRotationManager.h"

namespace platform::game {

std::unique_ptr<engine::Application> createApplication() {
    return nullptr;  // TODO(application): std::make_unique<GameApplication>()
}

void loadSystemSettings() {
    // TODO(application): GameApplication::loadSystemSettings()
}

void updateDeviceRotation() {
    DeviceRotationManager::getInstance().update();
}

}  // namespace platform::game
