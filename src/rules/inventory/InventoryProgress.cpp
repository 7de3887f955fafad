// How the inventory moves on: harvests win medals and complete logs, and both unlock what comes next.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "foundation/data/GameDataManager.h"
#include "platform/Services.h"
#include "rules/inventory/Counting.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"

using GameData::ItemList::ConditionType;
using GameData::ItemList::ItemEntry;

namespace {

/// The value of the entry's unlock condition, if that is of the given type.
std::optional<std::int32_t> unlockValue(const ItemEntry& entry, ConditionType type) {
    // An entry has one condition at most, so asking for another type gives an empty optional,
    // which compares unequal to any number.
    const auto* condition = entry.unlock_condition();
    if (condition == nullptr || condition->type() != type) {
        return std::nullopt;
    }
    return condition->value();
}

const ItemEntry& woodEntry(std::uint32_t woodId) {
    // Needs the id of a log in the game data, as the result is dereferenced directly. The callers
    // take theirs from the sorted id lists.
    return *GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId);
}

bool isUnveilConditionMet(Inventory& inventory, const ItemEntry& wood) {
    const auto* condition = wood.unveil_condition();
    if (condition == nullptr || condition->type() == ConditionType::None) {
        return true;
    }
    // A condition of a type not handled here keeps the log secret.
    if (condition->type() != ConditionType::WoodState) {
        return false;
    }
    const ItemState& previous = inventory.getItemState(GameEnums::ItemType::Wood, condition->value());
    return previous.isNormal() || previous.isOwned();
}

}  // namespace

void Inventory::unlock(ItemType type, std::uint32_t id, bool notify) {
    // The lookup comes first because getItemState throws for an id outside the data. Asking for
    // the locked state also ends the recursion: unlocking a log may unveil and unlock others
    // through this same method, and an item that is done returns at once.
    if (GameDataManager::getInstance().findItem(type, id) == nullptr || !getItemState(type, id).isLocked()) {
        return;
    }
    getItemState(type, id).unlock();
    setNoticeDirty(type);
    if (notify) {
        notifyEventToListener(InventoryEventType::ItemUnlocked, static_cast<int>(type), static_cast<int>(id), 0);
    }
    // Another log may wait for this one to leave the locked state.
    if (type == ItemType::Wood) {
        tryToUnveilWoods();
    }
}

void Inventory::tryToUnlockByMedals() {
    const std::uint32_t medals = getNumberOfSpecificMedals(MedalType::All);
    for (const ItemType type : ItemTypes) {
        for (const auto* entry : GameDataManager::getInstance().getItemList(type)) {
            const auto needed = unlockValue(*entry, ConditionType::Medals);
            // The count is unsigned and the condition signed. A plain comparison would turn a
            // condition of -1 into 4,294,967,295, which no count reaches.
            if (needed && std::cmp_greater_equal(medals, *needed)) {
                unlock(type, entry->id(), true);
            }
        }
    }
}

void Inventory::tryToUnlockWoodsByLibComp() {
    for (const std::uint32_t woodId : getSortedLockedItemIds(ItemType::Wood)) {
        const auto previous = unlockValue(woodEntry(woodId), ConditionType::CompletedLibrary);
        if (previous && getWoodState(*previous).isLibraryCompleted()) {
            unlock(ItemType::Wood, woodId, true);
        }
    }
}

void Inventory::tryToUnlockByDevelopedItem(std::uint32_t itemId) {
    for (const ItemType type : ItemTypes) {
        for (const auto* entry : GameDataManager::getInstance().getItemList(type)) {
            // These unlocks raise no event, unlike those won by medals, completed logs or
            // harvests.
            if (unlockValue(*entry, ConditionType::DevelopedItem) == static_cast<std::int32_t>(itemId)) {
                unlock(type, entry->id(), false);
            }
        }
    }
}

void Inventory::tryToUnveilWoods() {
    // A log that comes into view may already have earned its unlock, which in turn unveils the next.
    while (unveilWoods()) {
        tryToUnlockByMedals();
        tryToUnlockWoodsByLibComp();
    }
}

bool Inventory::unveilWoods() {
    bool unveiledAny = false;
    // The ids are a list made beforehand, so changing states inside the loop does not disturb the
    // walk.
    for (const std::uint32_t woodId : getSortedSecretItemIds(ItemType::Wood)) {
        if (isUnveilConditionMet(*this, woodEntry(woodId))) {
            getItemState(ItemType::Wood, woodId).unveil();
            setNoticeDirty(ItemType::Wood);
            unveiledAny = true;
        }
    }
    return unveiledAny;
}

void Inventory::refreshFunglingLockedTargets() {
    lockedTargets_.clear();
    for (const ItemType type : {ItemType::Light, ItemType::Heater, ItemType::Humidifier, ItemType::Wood}) {
        for (const auto* entry : GameDataManager::getInstance().getItemList(type)) {
            const std::uint32_t id = entry->id();
            const auto funglingId = unlockValue(*entry, ConditionType::Fungling);
            // Only items locked at this moment are noted, so the index has to be rebuilt whenever
            // the item records are replaced.
            if (funglingId && getItemState(type, id).isLocked()) {
                lockedTargets_[*funglingId].push_back({type, id});
            }
        }
    }
}

void Inventory::unlockByRegisteringFungling(std::uint32_t funglingId) {
    // Extracting takes the list out of the index, so later harvests of the kind find nothing to
    // do, and the list stays intact while unlock runs the listener.
    if (const auto targets = lockedTargets_.extract(funglingId)) {
        for (const TargetItem& target : targets.mapped()) {
            unlock(target.type, target.id, true);
        }
    }
}

bool Inventory::doesFunglingLockedItems(std::uint32_t funglingId) {
    const auto targets = lockedTargets_.find(funglingId);
    return targets != lockedTargets_.end() && std::ranges::any_of(targets->second, [this](const TargetItem& target) {
               // The state is asked again because a free development can make a noted item owned
               // without removing it from the index.
               return getItemState(target.type, target.id).isLocked();
           });
}

void Inventory::harvest(std::uint32_t woodId, std::uint32_t funglingId, bool sparkling) {
    const GameDataManager& data = GameDataManager::getInstance();
    const int plantId = data.getPlantIdForEquipment(ItemType::Wood, woodId);

    // A kind that the data lacks has no attributes to count, but the harvest is still booked
    // below.
    if (const auto* kind = data.findFungling(funglingId)) {
        for (const std::uint8_t attribute : orEmpty(kind->attributes())) {
            countUp(attributeCounts_[attribute]);
            RewardPanelManager::getInstance().trigger_HarvestedAttribute(attribute);
        }
    }

    using Outcome = FunglingHarvestState::Outcome;
    // One harvest brings one outcome, hence one medal at most; a first harvest alone wins none.
    switch (getFunglingHarvestState(funglingId).harvest(sparkling)) {
        case Outcome::CopperMedal: awardMedal(MedalType::Copper, woodId, funglingId); break;
        case Outcome::SilverMedal: awardMedal(MedalType::Silver, woodId, funglingId); break;
        case Outcome::GoldMedal: awardMedal(MedalType::Gold, woodId, funglingId); break;
        default: break;
    }

    unlockByRegisteringFungling(funglingId);
    statistics_.incrementNumberOfHarvests();
    // Must come before processCompletion, which counts the kinds already harvested on the plant
    // and would otherwise miss this one.
    updatePlantHarvestStateForHarvesting(plantId, funglingId);
    processCompletion(plantId, funglingId);
}

void Inventory::awardMedal(MedalType type, std::uint32_t woodId, std::uint32_t funglingId) {
    // Added before the unlocks are tried, since they compare against the total of medals.
    medals_.add(type);
    notifyEventToListener(InventoryEventType::MedalObtained, static_cast<int>(type), static_cast<int>(woodId),
                          static_cast<int>(funglingId));
    RewardPanelManager::getInstance().trigger_MedalObtained(type);
    tryToUnlockByMedals();
    setGameProgressToUserProperty();
    // The museum waits for kinds with a silver medal, so only this medal can change its answer
    // here.
    if (type == MedalType::Silver) {
        FunglingNewFlagManager::getInstance().setMuseumUnconfirmedFlagDirty();
    }
}

void Inventory::setGameProgressToUserProperty() const {
    const auto medals = static_cast<int>(getNumberOfSpecificMedals(MedalType::All));
    // What is sent is the progress value derived from the total, not the total itself.
    const int progress = GameDataManager::getGameProgressByMedalsForAnalytics(medals);
    platform::analytics().setUserProperty("medal_count", std::to_string(progress));
}

void Inventory::updatePlantHarvestStateForHarvesting(int plantId, std::uint32_t funglingId) {
    PlantHarvestState& plant = plantHarvestStates_[plantId];
    // Only the first harvest on a plant sets the new mark, so a mark that was taken away does not
    // return with later harvests.
    if (!plant.harvested.test(funglingId)) {
        plant.harvested.set(funglingId);
        plant.newMarks.set(funglingId);
        FunglingNewFlagManager::getInstance().setFunglingNewFlagDirtyByFunglingId(funglingId);
    }
}

void Inventory::processCompletion(int plantId, std::uint32_t funglingId) {
    const GameDataManager& data = GameDataManager::getInstance();
    bool completedAny = false;
    // A kind counts for the logs of the same plant that list it, so one harvest can complete
    // several. A log with 12 kinds is passed over at 11 found and completed at 12; a completed one
    // is skipped and raises no second event.
    for (const std::uint32_t woodId : data.getWoodIdsForFunglingId(funglingId)) {
        if (data.getPlantIdForEquipment(ItemType::Wood, woodId) != plantId ||
            getWoodState(woodId).isLibraryCompleted() ||
            getNumberOfHarvestedFunglingKindForWood(woodId) < getNumberOfFunglingKindForWood(woodId)) {
            continue;
        }
        notifyEventToListener(InventoryEventType::LibraryCompleted, static_cast<int>(woodId), 0, 0);
        // Set before the unlocks are tried, because they look for this very state. The listener
        // above is told while the log is not yet marked.
        getWoodState(woodId).setLibraryCompleted();
        tryToUnlockWoodsByLibComp();
        completedAny = true;
    }
    if (!completedAny) {
        return;
    }
    // Triggered once per harvest, even when several logs were completed.
    RewardPanelManager::getInstance().trigger_WoodCompleted();
    // Asked after the unlocks, which may have brought another log into view; that one then has to
    // be complete too. The flag is only ever set here, not cleared.
    if (allWoodLibraryCompleted()) {
        setSystemFlag(SystemFlag::AllLibrariesCompleted, true);
    }
}

bool Inventory::allWoodLibraryCompleted() {
    // Secret logs are left out, while locked ones count and hold the answer at false until they
    // are complete.
    return std::ranges::all_of(getSortedOpenedItemIds(ItemType::Wood),
                               [this](std::uint32_t woodId) { return getWoodState(woodId).isLibraryCompleted(); });
}
