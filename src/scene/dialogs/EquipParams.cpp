/*
 * Holds a filtered copy of the equipment ids that fit one log, plus a position in that copy.
 * selectLastOne rebuilds the copy and resets the position, while changeSelection only moves within
 * what was loaded. A piece bought later can therefore be chosen only after selectLastOne has run
 * again.
 */
#include "scene/dialogs/EquipParams.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"

EquipParams::EquipParams(std::uint32_t woodId, GameEnums::ItemType type) : woodId_(woodId), type_(type) {
    // Must come first: it fills ownedIds_ for the search below and sets the choice that stays when
    // the stored id is not found.
    selectLastOne();
    const std::uint32_t storedId = Inventory::getInstance().getWoodState(woodId).getEquipmentId(type);
    if (const auto stored = std::ranges::find(ownedIds_, storedId); stored != ownedIds_.end()) {
        selection_ = stored - ownedIds_.begin();
    }
}

const std::vector<std::uint32_t>& EquipParams::getAllIds() const {
    return GameDataManager::getInstance().getWoodRelatedEquipmentIds(woodId_, type_);
}

void EquipParams::reloadOwnedEquipIds() {
    ownedIds_ = getAllIds();
    std::erase_if(ownedIds_,
                  [this](std::uint32_t id) { return !Inventory::getInstance().getItemState(type_, id).isOwned(); });
}

void EquipParams::selectLastOne() {
    reloadOwnedEquipIds();
    // With nothing owned this is -1, and canChangeSelection then refuses every delta, since no sum
    // is both at least 0 and below 0.
    selection_ = std::ssize(ownedIds_) - 1;
}

bool EquipParams::canChangeSelection(int delta) const {
    return selection_ + delta >= 0 && selection_ + delta < std::ssize(ownedIds_);
}

bool EquipParams::changeSelection(int delta) {
    if (!canChangeSelection(delta)) {
        return false;
    }
    selection_ += delta;
    return true;
}

std::optional<std::uint32_t> EquipParams::getSelectedEquipId() const {
    return ownedIds_.empty() ? std::nullopt : std::optional(ownedIds_.at(selection_));
}

std::optional<std::uint32_t> EquipParams::getTargetEquipmentId() const {
    const auto& ids = getAllIds();
    for (const std::uint32_t id : ids) {
        if (const ItemState& state = Inventory::getInstance().getItemState(type_, id);
            state.isLocked() || state.isNormal()) {
            return id;
        }
    }
    return ids.empty() ? std::nullopt : std::optional(ids.back());
}
