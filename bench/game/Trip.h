#pragma once

// The ways through the game on which its figures are measured: a trip through every screen, and two full logs side by
// side.

#include <string>
#include <vector>

#include "drive/Phone.h"
#include "game/FrameTimer.h"

namespace bench {

/// Plays the lines of a script; a failure names its line and what was on screen.
void play(drive::Phone& phone, const std::vector<const char*>& lines);
/// Draws the screen through GL, so that its pictures and texts are decoded, rasterised and held as a player's would be.
void rasterise();
/// Closes what the game has to say, such as a quest that was cleared on the way.
void dismissMessages(drive::Phone& phone);

struct Slowest {
    double milliseconds = 0;
    std::string screen;
};

/// Each screen opened, rasterised and closed; the slowest frame of the openings.
Slowest takeTrip(drive::Phone& phone, FrameTimer& frames);
/// The second log beside the first in landscape, both full.
void showTwoFullLogs(drive::Phone& phone);

}  // namespace bench
