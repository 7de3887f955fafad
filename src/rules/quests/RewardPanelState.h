#pragma once

#include <cstdint>

#include "foundation/save/Msgpack.h"

/// Which conditions of one quest panel are still to be met.
class RewardPanelState {
public:
    RewardPanelState() = default;
    /// All conditions start pending. A panel has at most 31.
    explicit RewardPanelState(std::uint32_t conditionCount) : pending_(bit(conditionCount) - 1) {}

    bool isCleared() const { return pending_ == 0; }
    void setConditionCleared(std::uint32_t index) { pending_ &= ~bit(index); }
    void setConditionNotCleared(std::uint32_t index) { pending_ |= bit(index); }

    MSGPACK_DEFINE(pending_);

private:
    static constexpr std::uint32_t MaskBits = 32;

    static constexpr std::uint32_t bit(std::uint32_t index) { return std::uint32_t{1} << (index % MaskBits); }

    std::uint32_t pending_ = 0;
};
