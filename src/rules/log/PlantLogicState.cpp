/*
 * Checks a loaded record against the game data before a log runs on it, looking up the log kind,
 * food, mold wood and slots it names.
 */
#include "rules/log/PlantLogicState.h"

#include <algorithm>
#include <ranges>

#include "foundation/data/GameDataManager.h"
#include "rules/log/PlantLogic.h"

namespace {

using GameObject::StateId;

bool isKnownWood(std::uint32_t woodId) {
    return GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId) != nullptr;
}

bool isValidSlot(const FunglingState& slot) {
    // The stage is saved as a number, so it can lie outside the enum.
    if (slot.state < StateId::None || slot.state > StateId::Harvested) {
        return false;
    }
    // An empty slot still names its last creature, or none, but nothing is booked for it.
    const bool isEmpty = slot.state == StateId::None || slot.state == StateId::Harvested;
    return isEmpty || (isKnownWood(slot.woodId) && GameDataManager::getInstance().findFungling(slot.funglingId));
}

}  // namespace

bool PlantLogicState::isValid() const {
    // A negative mold wood skips the lookup, so the cast only sees valid ids. Slots beyond
    // SlotCount are ignored, and fewer pass.
    return isKnownWood(woodId) && food.isKnown() &&
           (molds.woodId < 0 || isKnownWood(static_cast<std::uint32_t>(molds.woodId))) &&
           std::ranges::all_of(slots | std::views::take(PlantLogic::SlotCount), isValidSlot);
}
