#pragma once

#include <string>
#include <vector>

namespace platform {

/// Starts another program without a shell and without waiting for it. False when it cannot be started.
bool launch(std::vector<std::string> command);

}  // namespace platform
