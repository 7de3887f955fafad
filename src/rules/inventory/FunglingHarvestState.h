#pragma once

#include <cstdint>

#include "foundation/save/Msgpack.h"

/// The harvests and medals of one kind of Fungling, over all logs.
class FunglingHarvestState {
public:
    /// No flag is ever cleared.
    enum class Flag : std::uint32_t {
        Found = 1,
        CopperMedal = 2,
        SilverMedal = 4,
        GoldMedal = 8,
        SecondDescriptionRevealed = 16,
        ShownInMuseum = 32,
    };

    enum class Outcome { Nothing = 0, FirstHarvest = 1, CopperMedal = 2, SilverMedal = 3, GoldMedal = 4 };

    explicit FunglingHarvestState(std::uint32_t funglingId) : id_(funglingId) {}

    /// Each medal is won once, by the harvest that reaches its count.
    Outcome harvest(bool sparkling);

    std::uint32_t getId() const { return id_; }
    std::uint32_t getNumberOfHarvests() const { return harvests_; }
    std::uint32_t getNumberOfSparklings() const { return sparklings_; }

    void setFlag(Flag flag) { flags_ |= static_cast<std::uint32_t>(flag); }
    bool isFlagSet(Flag flag) const { return isFlagsSet(static_cast<std::uint32_t>(flag)); }
    bool isFlagsSet(std::uint32_t mask) const { return (flags_ & mask) == mask; }

    MSGPACK_DEFINE(id_, flags_, harvests_, sparklings_);

private:
    std::uint32_t id_;
    std::uint32_t flags_ = 0;
    std::uint32_t harvests_ = 0;
    std::uint32_t sparklings_ = 0;
};
