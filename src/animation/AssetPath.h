#pragma once

#include <string>
#include <string_view>

/// The path up to and including its last "/"; empty without one.
inline std::string directoryOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}
