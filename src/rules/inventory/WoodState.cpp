/*
 * Keeps what belongs to one log: its equipment, harvest counts and molds. Construction gives each
 * equipment type the first related id, so a record has its equipment before a load overwrites it.
 * harvest counts first and then, for the log's first find of a kind, marks the new flags dirty and
 * may queue a dialog. isValid is the test that a loaded record has to pass.
 */
#include "rules/inventory/WoodState.h"

#include <algorithm>
#include <string>

#include "foundation/data/GameDataManager.h"
#include "foundation/events/EventQueue.h"
#include "rules/inventory/Counting.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"

using GameEnums::ItemType;

namespace {

bool isValidMold(const MoldState& mold) {
    using enum MoldState::Phase;
    // An empty slot passes whatever its type says; the mold table is consulted only for the other
    // phases.
    if (mold.state == None) {
        return true;
    }
    return mold.state >= Birth && mold.state <= Vanish && GameDataManager::getInstance().findMold(mold.type) != nullptr;
}

}  // namespace

WoodState::WoodState(std::uint32_t woodId) : id_(woodId) {
    for (const ItemType type : GameEnums::EquipmentTypes) {
        setInitialEquipment(type);
    }
}

void WoodState::setInitialEquipment(ItemType type) {
    const auto& ids = GameDataManager::getInstance().getWoodRelatedEquipmentIds(id_, type);
    // 0 stands for a log without related equipment of this type.
    equipment_[type] = ids.empty() ? 0 : ids.front();
}

void WoodState::harvest(std::uint32_t funglingId, bool notify) {
    // Read before the count goes up, or no harvest would ever be the first.
    const bool isFirst = !isFunglingHarvested(funglingId);
    countUp(harvestCounts_[funglingId]);
    if (!isFirst || !notify) {
        return;
    }
    FunglingNewFlagManager::getInstance().setFunglingNewFlagForWoodDirty(id_);
    const int plantId = GameDataManager::getInstance().getPlantIdForEquipment(ItemType::Wood, id_);
    // The plant's own set must not hold this harvest yet, or the dialog for a new kind is never
    // queued.
    if (!Inventory::getInstance().isFunglingHarvestedOnSpecificPlantId(plantId, funglingId)) {
        EventQueue::getInstance().enqueueDialog({"NewFungling", std::to_string(id_), std::to_string(funglingId)});
    }
}

bool WoodState::isFunglingHarvested(std::uint32_t funglingId) const {
    const auto found = harvestCounts_.find(funglingId);
    return found != harvestCounts_.end() && found->second > 0;
}

void WoodState::cure() {
    molded_ = false;
    // Empties the slots but keeps their number.
    std::ranges::fill(molds_, MoldState{});
}

bool WoodState::isValid() const {
    const GameDataManager& data = GameDataManager::getInstance();
    if (data.findItem(ItemType::Wood, id_) == nullptr) {
        return true;  // nothing ever asks for the record of a log that the game does not have
    }
    const auto isEquipped = [&](ItemType type) {
        return equipment_.contains(type) && data.findItem(type, equipment_.at(type)) != nullptr;
    };
    return std::ranges::all_of(GameEnums::EquipmentTypes, isEquipped) && std::ranges::all_of(molds_, isValidMold);
}
