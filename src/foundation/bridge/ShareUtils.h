#pragma once

#include <string>

#include "platform/Services.h"

/// Hands pictures to the device's other applications.
class ShareUtils {
public:
    static bool sharable() { return platform::activity().canShare(); }
    /// Takes the full path of a picture file.
    static void share(const std::string& path) { platform::activity().share(path); }
};
