#pragma once

#include <string>

#include "bake/sound/Samples.h"

namespace bake {

/// Plays a tune in ABC notation into one seamless loop of whole bars, as loud as every other track.
/// A bar of the wrong length, voices of different lengths and a change of tempo are errors in `fileName`.
Samples renderLoop(const std::string& abc, const std::string& fileName);

/// An Ogg Vorbis file that decodes to exactly as many frames.
std::string encodeVorbis(const Samples& sound);

}  // namespace bake
