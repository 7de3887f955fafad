// The word that skips weeks of play.

#include "drive/Word.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/events/EventQueue.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"

namespace drive {
namespace {

using GameEnums::ItemType;

constexpr int HarvestsOfEachKind = 3;
constexpr int PiecesOfEachItem = 9;

Inventory& inventory() {
    return Inventory::getInstance();
}

/// The front of the list, by its share in percent.
template <class List>
auto shareOf(const List& list, int percent) {
    // The copy leaves the caller's list whole, and it keeps the entries of a list that was passed
    // as a temporary.
    std::vector entries(list.begin(), list.end());
    // Multiplies before it divides, so the share rounds down: 7 entries at 50 percent give 350 /
    // 100 = 3, and a list of one entry is empty below 100. The percent has to lie from 0 to 100,
    // as a larger one would pad the list with blank entries.
    entries.resize(entries.size() * percent / 100);
    return entries;
}

void own(ItemType type, std::uint32_t id) {
    inventory().tryToUnveilWoods();
    inventory().unlock(type, id, false);
    inventory().develop(type, id, true);
}

// The percent cuts twice: skipAhead picks the share of woods, and here each wood gets only that
// share of its equipment and library. The share is taken for each equipment type apart, so each
// rounds down by itself.
void advanceLog(std::uint32_t woodId, int percent) {
    const GameDataManager& data = GameDataManager::getInstance();
    own(ItemType::Wood, woodId);
    for (const ItemType type : GameEnums::EquipmentTypes) {
        for (const std::uint32_t id : shareOf(data.getWoodRelatedEquipmentIds(woodId, type), percent)) {
            own(type, id);
        }
    }
    for (const auto* entry : shareOf(data.getLibrary(woodId), percent)) {
        for (int harvest = 0; harvest < HarvestsOfEachKind; ++harvest) {
            // Every harvest is entered both in the wood's own state and in the inventory, so the
            // two have to stay side by side in the loop.
            inventory().getWoodState(woodId).harvest(entry->fungling_id(), true);
            inventory().harvest(woodId, entry->fungling_id(), false);
        }
    }
}

void obtainItem(std::uint32_t id) {
    using GameData::ItemParam::Type;
    // The id has to be one that has an item param, since the result is used without a test.
    const Type type = GameDataManager::getInstance().findItemParam(id)->type();
    if (type == Type::Develop) {
        own(ItemType::Item, id);
    } else if (type != Type::Hidden) {
        inventory().unlock(ItemType::Item, id, false);
        inventory().addItem(id, PiecesOfEachItem, false);
    }
}

void completeQuests(int percent) {
    RewardPanelManager& quests = RewardPanelManager::getInstance();
    const GameDataObject<GameData::RewardPanel::Data> table("gd/rp.bin");
    for (const auto* panel : shareOf(orEmpty(table->entries()), percent)) {
        // A fresh state first, so that nothing of earlier progress is left in a panel that then
        // counts as completed.
        quests.getPanelState(panel->id()) = RewardPanelState();
        quests.setPanelDispState(panel->id(), RewardPanelManager::RewardPanelDispState::Completed);
    }
    while (quests.tryToReward() != RewardPanelManager::NoReward) {
    }
}

const Word skipAhead("skip-ahead", [](Phone& phone, const Line& line) {
    const int percent = std::clamp(line.integer(0), 0, 100);
    const GameDataManager& data = GameDataManager::getInstance();
    for (const auto* wood : shareOf(data.getSortedItemList(ItemType::Wood), percent)) {
        advanceLog(wood->id(), percent);
    }
    for (const auto* item : shareOf(data.getSortedItemList(ItemType::Item), percent)) {
        obtainItem(item->id());
    }
    completeQuests(percent);
    EventQueue::getInstance().initialize();
    phone.frame();
});

}  // namespace
}  // namespace drive
