#pragma once

#include <cstdint>

#include "foundation/save/Msgpack.h"
#include "rules/log/State.h"

/// Everything about a creature that is saved, and that moves with it when it is replanted.
struct FunglingState {
    static constexpr std::uint32_t LockedFlag = 1 << 0;
    static constexpr std::uint32_t SparklingFlag = 1 << 1;

    GameObject::StateId state = GameObject::StateId::None;
    std::uint32_t woodId = 0;
    std::uint32_t funglingId = 0;      ///< the kind shown now
    std::uint32_t baseFunglingId = 0;  ///< the kind before it dried
    std::uint32_t variant = 0;
    std::uint32_t baseVariant = 0;
    float reserveToEarlyRatio = 0;  ///< the nutrition at which it sprouts
    float nutrition = 0;
    std::uint32_t flags = 0;

    bool operator==(const FunglingState&) const = default;

    MSGPACK_DEFINE(state, woodId, funglingId, baseFunglingId, variant, baseVariant, reserveToEarlyRatio, nutrition,
                   flags);
};
