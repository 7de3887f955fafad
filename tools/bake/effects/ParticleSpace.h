#pragma once

#include <cstdint>
#include <utility>

#include "bake/core/Yaml.h"

namespace bake {

/// The position type that an effect's or a part's `space` key stands for; grouped without one.
inline std::int8_t readParticleSpace(const Yaml& owner) {
    constexpr std::int8_t Grouped = 2;
    constexpr std::pair<const char*, std::int8_t> Spaces[] = {{"free", 0}, {"relative", 1}, {"grouped", Grouped}};
    return owner.has("space") ? owner["space"].choice(Spaces) : Grouped;
}

}  // namespace bake
