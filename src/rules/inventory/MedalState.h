/*
 * Tallies medals by type in three counters that add raises and count reads, singly or summed.
 */
#pragma once

#include <cstdint>

#include "foundation/GameEnums.h"
#include "foundation/save/Msgpack.h"
#include "rules/inventory/Counting.h"

/// A count of medals of each type.
class MedalState {
public:
    void add(GameEnums::MedalType type) {
        using enum GameEnums::MedalType;
        // Whatever is neither gold nor silver goes to copper, MedalType::All included.
        countUp(type == Gold ? gold_ : type == Silver ? silver_ : copper_);
    }

    /// An unknown type reads as copper.
    std::uint32_t count(GameEnums::MedalType type) const {
        switch (type) {
            // With 3 copper, 2 silver and 1 gold this gives 6.
            case GameEnums::MedalType::All: return copper_ + silver_ + gold_;
            case GameEnums::MedalType::Gold: return gold_;
            case GameEnums::MedalType::Silver: return silver_;
            default: return copper_;
        }
    }

    MSGPACK_DEFINE(copper_, silver_, gold_);

private:
    std::uint32_t copper_ = 0;
    std::uint32_t silver_ = 0;
    std::uint32_t gold_ = 0;
};
