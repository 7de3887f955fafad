#pragma once

#include <filesystem>
#include <functional>

#include "platform/Services.h"

namespace platform {

/// The services of a Linux desktop, for a game that keeps its files in `dataDirectory`.
/// `displayDensity` tells how many of the window's pixels make a point.
Services makeDesktopServices(const std::filesystem::path& dataDirectory, std::function<float()> displayDensity);

}  // namespace platform
