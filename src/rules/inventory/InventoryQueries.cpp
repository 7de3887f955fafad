// What the screens and the rules ask of the inventory. No question raises an event.

#include <algorithm>
#include <array>

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"

using HarvestFlag = FunglingHarvestState::Flag;

namespace {

constexpr std::uint32_t LowestGrade = 1;

// Each medal with the flag that records it. The number of rows is also the number of medals one
// kind can earn: with three rows, a library of 12 kinds has room for 36.
constexpr std::array MedalFlags{
    std::pair{GameEnums::MedalType::Copper, HarvestFlag::CopperMedal},
    std::pair{GameEnums::MedalType::Silver, HarvestFlag::SilverMedal},
    std::pair{GameEnums::MedalType::Gold, HarvestFlag::GoldMedal},
};

}  // namespace

std::uint32_t Inventory::getNumberOfItemUsed(std::uint32_t itemId) {
    return getItemState(ItemType::Item, itemId).getUseCount();
}

std::uint32_t Inventory::getNumberOfItemTypeUsed(std::uint8_t paramType) {
    const GameDataManager& data = GameDataManager::getInstance();
    std::uint32_t uses = 0;
    for (const auto* entry : data.getItemList(ItemType::Item)) {
        const auto* param = data.findItemParam(entry->id());
        if (param != nullptr && static_cast<std::uint8_t>(param->type()) == paramType) {
            uses += getNumberOfItemUsed(entry->id());
        }
    }
    return uses;
}

// Adds up the development counters in the statistics, not the item states. Reading a type never
// developed creates its counter at 0, so this cannot be const.
std::uint32_t Inventory::getNumberOfDevelopedEquipments() {
    std::uint32_t developments = 0;
    for (const ItemType type : GameEnums::EquipmentTypes) {
        developments += static_cast<std::uint32_t>(statistics_.getNumberOfDevelopments(type));
    }
    return developments;
}

// The order is that of the data manager's sorted list, and the filter keeps it. The other sorted
// queries and both badge questions come through here with their own predicate.
std::vector<std::uint32_t> Inventory::getSortedItemIds(ItemType type,
                                                       const std::function<bool(const ItemState&)>& predicate) {
    std::vector<std::uint32_t> ids;
    for (const auto* entry : GameDataManager::getInstance().getSortedItemList(type)) {
        if (predicate(getItemState(type, entry->id()))) {
            ids.push_back(entry->id());
        }
    }
    return ids;
}

std::vector<std::uint32_t> Inventory::getSortedOwnedItemIds(ItemType type) {
    return getSortedItemIds(type, &ItemState::isOwned);
}

std::vector<std::uint32_t> Inventory::getSortedSecretItemIds(ItemType type) {
    return getSortedItemIds(type, &ItemState::isSecret);
}

std::vector<std::uint32_t> Inventory::getSortedOpenedItemIds(ItemType type) {
    return getSortedItemIds(type, std::not_fn(&ItemState::isSecret));
}

std::vector<std::uint32_t> Inventory::getSortedLockedItemIds(ItemType type) {
    return getSortedItemIds(type, &ItemState::isLocked);
}

// Answers from a cache with one entry per type and plant, worked out when the entry is first made.
// A stored answer is returned without another look at the badges, so whatever sets or clears one
// has to drop or redo the entry.
bool Inventory::isNoticeItemAvailable(ItemType type, int plantId) {
    const auto [answer, isDirty] = noticeCache_[type].try_emplace(plantId);
    if (isDirty) {
        answer->second = std::ranges::any_of(getSortedItemIds(type, &ItemState::isNotified), [&](std::uint32_t id) {
            // Plain items are not matched to a plant: one notified item is enough, whatever
            // plantId was passed.
            return type == ItemType::Item || GameDataManager::getInstance().getPlantIdForEquipment(type, id) == plantId;
        });
    }
    return answer->second;
}

bool Inventory::isNoticeItemAvailableForITEM(int category) {
    // Plant 0 is the one key used here for items, and a cached no spares the scan. A yes says
    // nothing of the category, so the notified items are then searched on every call.
    if (!isNoticeItemAvailable(ItemType::Item, 0)) {
        return false;
    }
    return std::ranges::any_of(getSortedItemIds(ItemType::Item, &ItemState::isNotified), [&](std::uint32_t id) {
        const auto* param = GameDataManager::getInstance().findItemParam(id);
        return param != nullptr && param->category() == category;
    });
}

// The weakest of the three types decides: grades 3, 2 and 5 give 2. A type of which nothing is
// owned counts as 1.
std::uint32_t Inventory::getGrade(std::uint32_t woodId) {
    return std::min({getGradeForEquipment(woodId, ItemType::Light), getGradeForEquipment(woodId, ItemType::Heater),
                     getGradeForEquipment(woodId, ItemType::Humidifier)});
}

std::uint32_t Inventory::getGradeForEquipment(std::uint32_t woodId, ItemType type) {
    const auto [grade, isDirty] = gradeCache_.try_emplace({woodId, type});
    // Filled on the first question for this log and type; equipment gained later counts only once
    // the entry is dropped or redone.
    if (isDirty) {
        grade->second = getMaxGradeForEquipment(woodId, type);
    }
    return grade->second;
}

std::uint32_t Inventory::getMaxGradeForEquipment(std::uint32_t woodId, ItemType type) {
    const GameDataManager& data = GameDataManager::getInstance();
    std::uint32_t grade = LowestGrade;
    for (const std::uint32_t id : data.getWoodRelatedEquipmentIds(woodId, type)) {
        if (getItemState(type, id).isOwned()) {
            // The last owned entry wins without a comparison, so the list has to ascend in grade
            // for this to be the maximum. With grades 1, 2 and 3 listed and the first and third
            // owned, the result goes from 1 to 3.
            grade = data.findItem(type, id)->grade();
        }
    }
    return grade;
}

std::uint32_t Inventory::getNumberOfSpecificMedals(MedalType type, std::uint32_t woodId) {
    MedalState medals;
    for (const auto* entry : GameDataManager::getInstance().getLibrary(woodId)) {
        for (const auto& [medal, flag] : MedalFlags) {
            // Each flag is tested by itself, so a kind with copper and silver set adds one to both
            // and two to MedalType::All, however often it was harvested.
            if (getFunglingHarvestState(entry->fungling_id()).isFlagSet(flag)) {
                medals.add(medal);
            }
        }
    }
    return medals.count(type);
}

std::uint32_t Inventory::getMaxNumberOfTotalMedalsForWood(std::uint32_t woodId) const {
    return static_cast<std::uint32_t>(MedalFlags.size()) * getNumberOfFunglingKindForWood(woodId);
}

std::uint32_t Inventory::getNumberOfFunglingKindForWood(std::uint32_t woodId) const {
    return GameDataManager::getInstance().getLibrary(woodId).size();
}

// Looks at the plant of the log, not the log itself, so a kind harvested on another log of the
// same plant counts too.
std::uint32_t Inventory::getNumberOfHarvestedFunglingKindForWood(std::uint32_t woodId) const {
    const GameDataManager& data = GameDataManager::getInstance();
    const auto& library = data.getLibrary(woodId);
    const int plantId = data.getPlantIdForEquipment(ItemType::Wood, woodId);
    return static_cast<std::uint32_t>(std::count_if(library.begin(), library.end(), [&](const auto* entry) {
        return isFunglingHarvestedOnSpecificPlantId(plantId, entry->fungling_id());
    }));
}

std::uint32_t Inventory::getNumberOfHarvestsByFunglingId(std::uint32_t funglingId) {
    return getFunglingHarvestState(funglingId).getNumberOfHarvests();
}

// Counts harvests, not kinds: three of one and four of another give 7.
std::uint32_t Inventory::getTotalNumberOfFunglings() const {
    std::uint32_t harvests = 0;
    for (const auto& [funglingId, record] : harvestStates_) {
        harvests += record.getNumberOfHarvests();
    }
    return harvests;
}

// Adds the sets plant by plant, so a kind found on two plants counts twice.
std::uint32_t Inventory::getNumberOfDiscoveredFunglings() const {
    std::size_t kinds = 0;
    for (const auto& [plantId, plant] : plantHarvestStates_) {
        kinds += plant.harvested.count();
    }
    return static_cast<std::uint32_t>(kinds);
}

bool Inventory::isFunglingHarvestedOnSpecificPlantId(int plantId, std::uint32_t funglingId) const {
    const auto plant = plantHarvestStates_.find(plantId);
    return plant != plantHarvestStates_.end() && plant->second.harvested.test(funglingId);
}

bool Inventory::isFunglingNewOnSpecificPlantId(int plantId, std::uint32_t funglingId) const {
    const auto plant = plantHarvestStates_.find(plantId);
    return plant != plantHarvestStates_.end() && plant->second.newMarks.test(funglingId);
}

void Inventory::unsetFunglingNewFlag(int plantId, std::uint32_t funglingId) {
    if (const auto plant = plantHarvestStates_.find(plantId); plant != plantHarvestStates_.end()) {
        plant->second.newMarks.set(funglingId, false);
    }
}

// A kind waits once it has the silver medal flag and until ShownInMuseum is set; copper or gold
// alone does not make it wait.
bool Inventory::isMuseumUnconfirmedFunglingAvailable() const {
    return std::ranges::any_of(harvestStates_, [](const auto& kind) {
        return kind.second.isFlagSet(HarvestFlag::SilverMedal) && !kind.second.isFlagSet(HarvestFlag::ShownInMuseum);
    });
}
