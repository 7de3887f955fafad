/*
 * Answers for the current food by looking up its index in the food table, so a save needs just the
 * index and the base's timer. An index from a save has to pass isKnown first, because getEntry
 * does not check the range.
 */
#include "rules/log/Food.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "platform/Services.h"

namespace {

constexpr float MinSpawnIntervalSeconds = 1;

const GameData::Food::FoodEntry& getEntry(int index) {
    return *GameDataManager::getInstance().getFoods().Get(static_cast<flatbuffers::uoffset_t>(index));
}

}  // namespace

Food::Food() : TimedItem(getEntry(0).duration()) {
    setRemainingTime(0);
}

void Food::useFood(int index) {
    if (index >= 0) {
        foodIndex_ = index;
    }
    setDurationTime(getEntry(foodIndex_).duration());
}

bool Food::processItemEffect(const PlantLogic&, PlantParams&) {
    return true;
}

float Food::getSpawnInterval(float spawnTimeRate) const {
    // A base time of 10 at rate 4 gives 2.5 seconds; at rate 20 the result of 0.5 is raised to 1.
    return std::max(getEntry(foodIndex_).spawn_base_time() / spawnTimeRate, MinSpawnIntervalSeconds);
}

std::uint32_t Food::getRareRate() const {
    return static_cast<std::uint32_t>(getEntry(foodIndex_).rare_rate());
}

bool Food::isKnown() const {
    return foodIndex_ >= 0 && foodIndex_ < static_cast<int>(GameDataManager::getInstance().getFoods().size());
}

void Food::sendEventToAnalytics() const {
    platform::analytics().logEvent("use_food", {{"food_name", flatbuffers::GetString(getEntry(foodIndex_).name())}});
}
