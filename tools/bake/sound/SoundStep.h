#pragma once

namespace bake {

class Baker;

/// Bakes content/sound/effects.yaml into the sound bank and each content/sound/music/NAME.abc into a looping track.
void addSoundTasks(Baker& baker);

}  // namespace bake
