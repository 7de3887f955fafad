#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Clock.h"
#include "foundation/save/Msgpack.h"
#include "rules/log/Dryer.h"
#include "rules/log/Food.h"
#include "rules/log/FunglingState.h"
#include "rules/log/ItemManager.h"
#include "rules/log/MoldManager.h"

/// The saved record of one log. What an older, shorter record lacks keeps its default.
struct PlantLogicState {
    /// Whether everything that a restore would look up exists. A restored backup comes from outside.
    bool isValid() const;

    engine::Clock::TimePoint lastUpdateDate{};
    std::vector<FunglingState> slots;
    Food food;
    // A restore takes the equipment from the log kind's WoodState instead, so any id will do here.
    std::uint32_t lightId = 0;
    std::uint32_t heaterId = 0;
    std::uint32_t humidifierId = 0;
    std::uint32_t woodId = 0;
    Dryer dryer;
    ItemManager items;
    MoldManager::MoldManagerState molds;
    float lifeSupportSeconds = 0;

    MSGPACK_DEFINE(lastUpdateDate, slots, food, lightId, heaterId, humidifierId, woodId, dryer, items, molds,
                   lifeSupportSeconds);
};
