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

}  // namespace platform::game
