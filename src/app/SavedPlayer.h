#pragma once

#include "foundation/save/StateObjectMap.h"

/// The two blocks of the save that are needed before the growing scene runs: the inventory and the preferences.
namespace SavedPlayer {

/// Replaces both with those of the newest save and applies the system settings; `carried` receives the other blocks.
/// False, leaving a new game, when there is no save that can be read.
bool load(StateObjectMap* carried = nullptr);
/// Writes both, and the carried blocks as they were loaded.
void save(const StateObjectMap& carried);

}  // namespace SavedPlayer
