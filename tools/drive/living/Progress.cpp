/*
 * Works out how far the player has come from the inventory, the game's data tables, the quest
 * panels and the garden on screen. Nothing is stored here, so each call reads the rules afresh.
 * The small questions build on each other: a log's grade and medals decide whether it is done, and
 * that in turn helps to choose the log for a box. Logs compete for a box only when they share a
 * plant, which is looked up through the table of wood items.
 */
#include "drive/living/Progress.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/FunglingHarvestState.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantScene.h"

using GameData::RewardPanel::ClearConditionType;
using GameEnums::ItemType;

namespace drive::living {
namespace {

/// The two kinds that grow on every log come first; the dried one grows only where nothing feeds the log.
constexpr std::uint32_t DriedKindId = 2;
// Kinds 1 and 2 lie below this bound, so harvesting the dried kind does not count as finding a
// rare one.
constexpr int FirstRareKindId = 3;

// Searches the wood items for the log and takes its parameter as the plant's id; 0 when no item
// has that id.
std::uint32_t plantOf(std::uint32_t woodId) {
    for (const auto* log : GameDataManager::getInstance().getItemList(ItemType::Wood)) {
        if (static_cast<std::uint32_t>(log->id()) == woodId) {
            return static_cast<std::uint32_t>(log->parameter());
        }
    }
    return 0;
}

bool isHarvested(int kindId) {
    return inventory().getNumberOfHarvestsByFunglingId(kindId) > 0;
}

}  // namespace

int foundKinds() {
    int found = 0;
    for (int id = 1; id <= KindCount; ++id) {
        found += isHarvested(id);
    }
    return found;
}

bool hasRareKind() {
    for (int id = FirstRareKindId; id <= KindCount; ++id) {
        if (isHarvested(id)) {
            return true;
        }
    }
    return false;
}

std::vector<std::uint32_t> ownedLogs() {
    return inventory().getSortedOwnedItemIds(ItemType::Wood);
}

int logsAtTopGrade() {
    int top = 0;
    for (const std::uint32_t id : ownedLogs()) {
        top += inventory().getGrade(id) >= GradeCount;
    }
    return top;
}

// The museum half is judged by the silver medals counted for this log: with 9 kinds, 8 medals keep
// a log open even at grade 3.
bool isLogDone(std::uint32_t woodId) {
    const std::uint32_t kinds = inventory().getNumberOfFunglingKindForWood(woodId);
    return inventory().getGrade(woodId) >= GradeCount &&
           inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Silver, woodId) >= kinds;
}

// Searches the owned logs of the same plant up to three times, and a stronger need beats an
// earlier place in the list. If logs 1 and 4 share a plant, 1 has every kind but is at grade 2 and
// 4 lacks a kind, the answer is 4, even with 1 in the box.
std::uint32_t logForBox(std::uint32_t inBox) {
    const auto first = [inBox](const std::function<bool(std::uint32_t)>& isWanted) -> std::optional<std::uint32_t> {
        for (const std::uint32_t id : ownedLogs()) {
            if (plantOf(id) == plantOf(inBox) && isWanted(id)) {
                return id;
            }
        }
        return std::nullopt;
    };
    const auto hasGap = [](std::uint32_t id) {
        return inventory().getNumberOfHarvestedFunglingKindForWood(id) < inventory().getNumberOfFunglingKindForWood(id);
    };
    const auto isBelowTop = [](std::uint32_t id) { return inventory().getGrade(id) < GradeCount; };
    // Counts only when no candidate is below the top grade, so by then just the medals can make a
    // log unfinished.
    const auto isShort = [](std::uint32_t id) { return !isLogDone(id); };
    return first(hasGap).value_or(first(isBelowTop).value_or(first(isShort).value_or(inBox)));
}

int completeThemes() {
    int complete = 0;
    for (const auto* room : GameDataManager::getInstance().getMuseums()) {
        // all_of holds for an empty range, so a room without slots would count as complete.
        complete += std::ranges::all_of(orEmpty(room->slots()), [](const auto* slot) {
            return inventory()
                .getFunglingHarvestState(slot->fungling_id())
                .isFlagSet(FunglingHarvestState::Flag::ShownInMuseum);
        });
    }
    return complete;
}

// Panel ids start at 1 and run up to and including the total. One matching condition is enough,
// and whether that condition is already met by itself is not looked at, only whether the whole
// quest is cleared.
bool isAskedFor(ClearConditionType type) {
    auto& quests = RewardPanelManager::getInstance();
    for (std::uint32_t id = 1; id <= quests.getTotalNumberOfPanels(); ++id) {
        const auto* entry = quests.getRewardPanelEntry(id);
        if (entry && quests.getPanelDispState(id) == RewardPanelManager::RewardPanelDispState::Normal &&
            !quests.getPanelState(id).isCleared() &&
            std::ranges::any_of(*entry->conditions(), [type](const auto* need) { return need->type() == type; })) {
            return true;
        }
    }
    return false;
}

// Call this only while a PlantScene is running. The question is put for each box's plant, not for
// the log in it, so swapping logs of one plant does not change the answer.
bool wantsDried() {
    return std::ranges::any_of(PlantScene::getRunning()->getPlantLogics(), [](const auto& log) {
        return !inventory().isFunglingHarvestedOnSpecificPlantId(static_cast<int>(plantOf(log->getWoodId())),
                                                                 DriedKindId);
    });
}

std::string progress() {
    const auto& quests = RewardPanelManager::getInstance();
    return fmt::format("{} kinds, {} logs ({} at top grade), {} quests, {} themes, {} medals", foundKinds(),
                       ownedLogs().size(), logsAtTopGrade(), quests.getNumberOfCompletedPanels(), completeThemes(),
                       inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Copper) +
                           inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Silver) +
                           inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Gold));
}

}  // namespace drive::living
