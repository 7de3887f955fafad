#pragma once

#include <cstdint>

#include "rules/log/TimedItem.h"

/// The food on a log. Creatures sprout and grow only while it runs.
class Food : public TimedItem {
public:
    /// The first food of the table, used up.
    Food();

    /// Starts a full run; a negative index keeps the current food.
    void useFood(int index);
    bool processItemEffect(const PlantLogic& log, PlantParams& params) override;

    /// Seconds from one creature to the next, never less than one.
    float getSpawnInterval(float spawnTimeRate) const;
    /// Growth per second.
    float getSpawnIntervalRatio(float spawnTimeRate) const { return 1 / getSpawnInterval(spawnTimeRate); }
    std::uint32_t getRareRate() const;
    int getFoodIndex() const { return foodIndex_; }
    /// False for an index, read from a save, that the food table lacks.
    bool isKnown() const;

    void sendEventToAnalytics() const;

    MSGPACK_DEFINE(MSGPACK_BASE(TimedItem), foodIndex_);

private:
    int foodIndex_ = 0;
};
