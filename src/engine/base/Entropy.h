#pragma once

#include <cstdint>

namespace engine {

/// The one source of seeds for the game's random engines. Not for secrets.
class Entropy {
public:
    /// A fresh seed from the device, or the next one of the replayed sequence.
    static std::uint32_t nextSeed();

    /// Makes every later seed, and the C library's rand(), follow from this one.
    static void replay(std::uint32_t seed);
};

}  // namespace engine
