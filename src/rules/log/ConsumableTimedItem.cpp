/*
 * Turns an item's table entry into a timed effect on the plant's parameters. The item stores just
 * its id beyond the base's timer, so each step looks the entry up again and the effect follows the
 * current game data. The entry's type picks the parameter, and its values give the strength.
 */
#include "rules/log/ConsumableTimedItem.h"

#include "foundation/data/GameDataManager.h"
#include "rules/log/ItemEffect.h"
#include "rules/log/PlantLogic.h"

namespace {

const GameData::ItemParam::ItemEntry* findEntry(std::uint32_t itemId) {
    return GameDataManager::getInstance().findItemParam(itemId);
}

}  // namespace

ConsumableTimedItem::ConsumableTimedItem(std::uint32_t itemId) : ConsumableTimedItem() {
    resetItem(itemId);
}

void ConsumableTimedItem::resetItem(std::uint32_t itemId) {
    itemId_ = itemId;
    const auto* entry = findEntry(itemId);
    // An id without an entry gets a run of zero seconds.
    setDurationTime(entry != nullptr ? static_cast<float>(entry->duration()) : 0);
}

void ConsumableTimedItem::process(const PlantLogic& log, PlantParams& params, float seconds) {
    if (findEntry(itemId_) != nullptr) {
        TimedItem::process(log, params, seconds);
    }
}

bool ConsumableTimedItem::processItemEffect(const PlantLogic& log, PlantParams& params) {
    using Type = GameData::ItemParam::Type;

    const auto* entry = findEntry(itemId_);
    if (entry == nullptr) {
        return true;
    }
    const float value = getEffectValue(*entry);
    switch (entry->type()) {
        case Type::Nutrient: params.multiplySpawnTimeRate(value); break;
        case Type::RareBoost: params.addRareRate(static_cast<std::uint32_t>(value)); break;
        case Type::MoldBoost: params.addKabiBoostValue(value); break;
        case Type::LifeSupport:
            params.setLifeSupportActive(true);
            // Nothing dries while a food runs, so the item saves its time for afterwards.
            return !log.isFoodActive();
        case Type::Special:
            // The item's first value counts levels from one and the parameter from zero: a value
            // of 3 sets level 2. The second value is the rare rate, 0 if the entry has just one.
            params.setSpecialWoodLevel(static_cast<int>(value) - 1);
            params.setSpecialRareRate(static_cast<std::uint32_t>(getEffectValue(*entry, 1)));
            break;
        case Type::BreedBoost: params.addBreedBoostRate(static_cast<int>(value)); break;
        default: break;
    }
    return true;
}
