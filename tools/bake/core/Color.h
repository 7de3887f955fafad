#pragma once

#include <array>
#include <cstdint>

#include "bake/core/Yaml.h"

namespace bake {

/// Red, green and blue.
using Color = std::array<std::uint8_t, 3>;

/// Reads "#rgb" or "#rrggbb".
Color readColor(const Yaml& source);

}  // namespace bake
