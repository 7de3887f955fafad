#pragma once

#include <memory>

#include "engine/Application.h"

/// What a host that starts the game by loading it as a library calls. The game defines these.
namespace platform::game {

std::unique_ptr<engine::Application> createApplication();
/// Main thread only.
void loadSystemSettings();
/// Main thread only.
void updateDeviceRotation();
/// Main thread only. What covers the screen's edges now, in pixels, as the device is held.
void changeSafeInsets(engine::Insets safeInsets);

}  // namespace platform::game
