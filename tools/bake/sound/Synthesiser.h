#pragma once

#include "bake/core/Yaml.h"
#include "bake/sound/Samples.h"

namespace bake {

/// Renders one recipe of content/sound/effects.yaml at the loudness it asks for. The same recipe always gives the
/// same samples. Fails when the result would clip.
Samples synthesise(const Yaml& recipe);

}  // namespace bake
