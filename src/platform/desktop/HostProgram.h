#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Application.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// The user's own folder for the game, whatever `--data` says; empty for a user without a home.
std::filesystem::path userDataDirectory();

/// The whole desktop program: reads the command line, sets up the data directory, the window and the desktop's
/// services, then makes the application and runs it. Gives the exit status; a failure is one line on standard error.
int runDesktopProgram(int argc, const char* const* argv, const ApplicationFactory& makeApplication);

}  // namespace platform
