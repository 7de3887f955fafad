/*
 * Remembers in one bit per log whether the log lists a kind with its new mark, and beside that one
 * answer for the museum. Marking only sets a dirty bit or empties the optional; the next question
 * asks the inventory and stores what it says. Code that changes a mark or a medal behind these
 * answers has to mark them dirty, or the menus go on showing the old ones.
 */
#include "rules/inventory/FunglingNewFlagManager.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"

using GameEnums::ItemType;

// The inventory's constructor calls this one, so it must not ask for the inventory.
FunglingNewFlagManager::FunglingNewFlagManager() {
    setDirtyAll();
}

void FunglingNewFlagManager::setDirtyAll() {
    for (const auto* wood : GameDataManager::getInstance().getItemList(ItemType::Wood)) {
        setFunglingNewFlagForWoodDirty(wood->id());
    }
    setMuseumUnconfirmedFlagDirty();
}

void FunglingNewFlagManager::setFunglingNewFlagDirtyByFunglingId(std::uint32_t funglingId) {
    for (const std::uint32_t woodId : GameDataManager::getInstance().getWoodIdsForFunglingId(funglingId)) {
        setFunglingNewFlagForWoodDirty(woodId);
    }
}

bool FunglingNewFlagManager::isFunglingNewFlagForWoodOn(std::uint32_t woodId) {
    if (dirtyWoods_.test(woodId)) {
        updateFunglingNewFlagForWood(woodId);
    }
    return woodsWithNewKinds_.test(woodId);
}

bool FunglingNewFlagManager::isFunglingNewFlagForDaizukanOn() {
    // The loop ends by itself because each update clears its log's dirty bit. With only logs 2 and
    // 5 dirty, it runs through the ids 0 to 5 and stops.
    for (std::uint32_t woodId = 0; dirtyWoods_.any(); ++woodId) {
        if (dirtyWoods_.test(woodId)) {
            updateFunglingNewFlagForWood(woodId);
        }
    }
    return woodsWithNewKinds_.any();
}

bool FunglingNewFlagManager::isMuseumUnconfirmedFlagOn() {
    if (!museumUnconfirmed_) {
        museumUnconfirmed_ = Inventory::getInstance().isMuseumUnconfirmedFunglingAvailable();
    }
    return *museumUnconfirmed_;
}

void FunglingNewFlagManager::updateFunglingNewFlagForWood(std::uint32_t woodId) {
    const GameDataManager& data = GameDataManager::getInstance();
    const Inventory& inventory = Inventory::getInstance();
    const auto& library = data.getLibrary(woodId);
    const int plantId = data.getPlantIdForEquipment(ItemType::Wood, woodId);
    // New marks are kept per plant, so the log's own plant decides which of them count.
    const bool hasNewKind = std::any_of(library.begin(), library.end(), [&](const auto* entry) {
        return inventory.isFunglingNewOnSpecificPlantId(plantId, entry->fungling_id());
    });
    woodsWithNewKinds_.set(woodId, hasNewKind);
    dirtyWoods_.set(woodId, false);
}
