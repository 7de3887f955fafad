#pragma once

#include <cstdint>

#include "foundation/save/Msgpack.h"

/// The saved form of one mold. Molds belong to a kind of log, so they are kept in its WoodState.
struct MoldState {
    enum class Phase : std::int32_t { None = 0, Birth = 1, Normal = 2, Vanish = 3 };

    Phase state = Phase::None;
    std::uint32_t type = 0;  ///< key of the mold table
    std::int32_t maxHitPoints = 1;
    std::int32_t hitPoints = 0;

    bool operator==(const MoldState&) const = default;

    MSGPACK_DEFINE(state, type, maxHitPoints, hitPoints);
};
