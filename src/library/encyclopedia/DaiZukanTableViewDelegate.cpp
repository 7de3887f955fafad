/*
 * Takes the ids of the owned logs, sorted by the inventory, and keeps those of the wanted plant as
 * the rows of the index.
 */
#include "library/encyclopedia/DaiZukanTableViewDelegate.h"

#include "rules/inventory/Inventory.h"

using GameEnums::PlantType;

std::vector<std::uint32_t> DaiZukanTableViewDelegate::getSortedOwnedWoodIdsByPlantType(PlantType plantType) {
    std::vector<std::uint32_t> ids = Inventory::getInstance().getSortedOwnedItemIds(GameEnums::ItemType::Wood);
    // Both skips the filter; erase_if keeps the order of the ids that remain, so the rows stay
    // sorted.
    if (plantType != PlantType::Both) {
        std::erase_if(ids,
                      [&](std::uint32_t id) { return LibraryCommon::getPlantId(id) != static_cast<int>(plantType); });
    }
    return ids;
}

DaiZukanTableViewDelegate::DaiZukanTableViewDelegate(const DialogBase& dialog, PlantType plantType,
                                                     LibraryCommon::Mode mode, const std::string& cellFile)
    : LibraryTableDelegate(dialog, cellFile), mode_(mode), woodIds_(getSortedOwnedWoodIdsByPlantType(plantType)) {}
