#pragma once

#include <cstdint>

#include "schemas/RewardPanel_generated.h"

class PlantLogic;

/// What each type of quest condition counts, read from the inventory and from a log.
namespace ClearConditions {

using GameData::RewardPanel::ClearCondition;
using GameData::RewardPanel::ClearConditionType;

/// A count and the target that it has to reach. The count may lie beyond the target.
struct Tally {
    std::int64_t count = 0;
    std::int32_t target = 1;

    bool isReached() const { return count >= target; }
};

/// 0 when the condition has no such parameter.
std::int32_t parameter(const ClearCondition& condition, unsigned index);

/// The type looks at one log, not at the inventory.
bool readsLog(ClearConditionType type);
/// The type counts what stands on a log right now.
bool countsStanding(ClearConditionType type);
/// The type holds only while it is true on the log, so it counts only in the pass that clears its whole panel.
bool isVolatile(ClearConditionType type);

/// What decides whether the condition is met. Without a log, a type that reads one counts nothing.
Tally measure(const ClearCondition& condition, const PlantLogic* log = nullptr);
/// What the player is shown, which for a few types is in other units.
Tally measureForDisplay(const ClearCondition& condition, const PlantLogic* log);

}  // namespace ClearConditions
