#pragma once

#include <cstdint>

#include "foundation/save/Msgpack.h"

/// The medals won, over all kinds of Fungling.
struct MedalState {
    std::uint32_t copper = 0;
    std::uint32_t silver = 0;
    std::uint32_t gold = 0;

    MSGPACK_DEFINE(copper, silver, gold);
};
