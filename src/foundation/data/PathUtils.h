#pragma once

#include <string>
#include <string_view>

/// Turns the names in the game data into asset paths.
class PathUtils {
public:
    static std::string getBgmPath(std::string_view trackName);
};
