#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Application.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// The user's own folder for the game, whatever `--data` says; empty for a user without a home.
std::filesystem::path userDataDirectory();

/// Makes memory freed in large blocks, such as the pixels of a screen's pictures, go back to the system. Otherwise the
/// C library raises its threshold for that at the first large block freed, and from then on keeps the pictures of the
/// screens visited in a heap that grows with every visit and never shrinks. runDesktopProgram() calls it.
void returnLargeBlocksToTheSystem();

/// The whole desktop program: reads the command line, sets up the data directory, the window and the desktop's
/// services, then makes the application and runs it. Gives the exit status; a failure is one line on standard error.
int runDesktopProgram(int argc, const char* const* argv, const ApplicationFactory& makeApplication);

}  // namespace platform
