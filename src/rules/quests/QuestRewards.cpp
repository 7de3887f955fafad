/*
 * Reads a reward's parameters by its kind, to grant it or to name it. For Fp the first parameter
 * is the number of points; for Unlock the first is the item type and the second the id. Any other
 * kind grants nothing and has no title.
 */
#include "rules/quests/QuestRewards.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "rules/inventory/Inventory.h"

using GameData::Reward::RewardKind;
using GameEnums::ItemType;

namespace QuestRewards {
namespace {

// Has no fallback for a missing parameter, so the kind must be checked before, as each caller
// does.
std::int32_t parameter(const Reward& reward, unsigned index) {
    return reward.params()->Get(index);
}

}  // namespace

bool unlocks(const Reward& reward, ItemType type) {
    return reward.kind() == RewardKind::Unlock && static_cast<ItemType>(parameter(reward, 0)) == type;
}

void grant(const Reward& reward) {
    if (reward.kind() == RewardKind::Fp) {
        Inventory::getInstance().addFp(parameter(reward, 0), false);
    } else if (reward.kind() == RewardKind::Unlock) {
        Inventory::getInstance().unlock(static_cast<ItemType>(parameter(reward, 0)), parameter(reward, 1), false);
    }
}

std::string title(const Reward& reward) {
    if (reward.kind() == RewardKind::Fp) {
        return StringTableData::getString("REWARD_FP", parameter(reward, 0));
    }
    if (unlocks(reward, ItemType::Item)) {
        const auto* item = GameDataManager::getInstance().findItem(ItemType::Item, parameter(reward, 1));
        return StringTableData::getString("QUEST_REWORD_ITEM_UNLOCK",
                                          LocalizeManager::getInstance().getLocalizedString(item->name()));
    }
    // A wood gets a fixed title without its name; unlocks of other types have none.
    if (unlocks(reward, ItemType::Wood)) {
        return StringTableData::getString("QUEST_REWORD_NAME");
    }
    return {};
}

}  // namespace QuestRewards
