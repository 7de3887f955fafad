#pragma once

#include <string_view>

namespace RKTLib {
struct AnimationFile;
}

/// What the FlatBuffers verifier cannot see: an index out of range, an unsorted list, a key without a value.
/// Empty when the player can read the file safely.
std::string_view findAnimationFileFault(const RKTLib::AnimationFile& file);
