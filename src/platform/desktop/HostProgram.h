#pragma once

#include <functional>
#include <memory>

#include "engine/Application.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// The whole desktop program: reads the command line, sets up the data directory, the window and the desktop's
/// services, then makes the application and runs it. Gives the exit status; a failure is one line on standard error.
int runDesktopProgram(int argc, const char* const* argv, const ApplicationFactory& makeApplication);

}  // namespace platform
