#pragma once

namespace bake {

class Baker;

/// Turns content/effects/ into the particle files of gr/anim/effect/, the atlas they share and the effect list.
void addEffectTasks(Baker& baker);

}  // namespace bake
