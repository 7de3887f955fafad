#pragma once

#include <string>

namespace drive {

/// Thrown by a word to end the game on the spot and launch it again on the same saves.
struct Restart {
    std::string nextLine;  ///< played before the script goes on
};

}  // namespace drive
