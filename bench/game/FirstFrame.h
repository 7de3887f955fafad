#pragma once

// The two programs whose start to the first frame is timed: the game as its own program starts, and the least that
// shows a frame. Each reports to its parent once the frame is shown.

#include <string>

#include "engine/render/Image.h"

namespace bench {

/// The screen of the phone and of both programs.
constexpr engine::PixelSize Portrait{640, 1136};

/// SDL, a window of the game's size, a GL context, one clear and one swap.
int showBareWindow();
/// The real game in a real window, with its backup service, which ends once its first frame is on screen.
int launchGame(const std::string& dataDirectory);

}  // namespace bench
