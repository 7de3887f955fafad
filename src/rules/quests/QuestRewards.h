#pragma once

#include <string>

#include "foundation/GameEnums.h"
#include "schemas/Reward_generated.h"

/// What a quest reward gives, and how the quest screens name it.
namespace QuestRewards {

using GameData::Reward::Reward;

/// Whether the reward unlocks an item of that type.
bool unlocks(const Reward& reward, GameEnums::ItemType type);
/// Adds the points or unlocks the item. Raises no inventory event: the quest screens show the reward themselves.
void grant(const Reward& reward);
/// In the language in force; empty for a kind of reward that has no title.
std::string title(const Reward& reward);

}  // namespace QuestRewards
