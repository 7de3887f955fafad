/*
 * Decides whether an item may be used, applies it, and runs the timed ones. Mold items act on the
 * log at once, while the others enter a map that holds one running item per group. Each step lets
 * the running items change the plant's parameters and then drops those that have run out.
 * canUseItem only advises: useItem does not repeat its checks, so the caller asks first.
 */
#include "rules/log/ItemManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/data/GameDataManager.h"
#include "platform/Services.h"
#include "rules/log/ItemEffect.h"
#include "rules/log/PlantLogic.h"

namespace {

using GameData::ItemParam::ItemEntry;
using GameData::ItemParam::Type;

// A type without an entry here, such as MoldBoost, is used without an event being sent.
const std::map<Type, const char*> ItemTypeToEventNameMap{
    {Type::Nutrient, "use_item_eiyou"},  {Type::RareBoost, "use_item_rare"},    {Type::LifeSupport, "use_item_seimei"},
    {Type::Special, "use_item_tokushu"}, {Type::BreedBoost, "use_item_hinkai"}, {Type::MoldCure, "use_item_cure"},
};

bool asksBeforeReplacing(Type type) {
    // The range follows the numbering in the item schema, so a type numbered between Nutrient and
    // Special is asked about as well.
    return (type >= Type::Nutrient && type <= Type::Special) || type == Type::BreedBoost;
}

}  // namespace

ItemManager::Usability ItemManager::canUseItem(const PlantLogic& log, std::uint32_t itemId) const {
    const ItemEntry* entry = GameDataManager::getInstance().findItemParam(itemId);
    if (entry == nullptr) {
        return {};
    }
    if (entry->type() == Type::MoldSpores) {
        return log.areMoldsAvailable() ? Usability{false, false, "CONFIRM_TO_USE_ITEM_MOLD_SPORE"}
                                       : Usability{true, false, ""};
    }
    // The group decides, not the id: a different item of the same group also leads to the
    // question.
    if (asksBeforeReplacing(entry->type()) && isItemGroupInUse(entry->group())) {
        return {false, true, fmt::format("CONFIRM_TO_USE_ITEM_GROUP_{}", entry->group())};
    }
    return {true, true, ""};
}

void ItemManager::useItem(PlantLogic& log, std::uint32_t itemId) {
    const ItemEntry* entry = GameDataManager::getInstance().findItemParam(itemId);
    if (entry == nullptr) {
        return;
    }
    switch (entry->type()) {
        case Type::MoldCure: log.cureMoldedWood(); break;
        case Type::MoldSpores: log.spawnMoldsForce(static_cast<int>(getEffectValue(*entry))); break;
        default: useTimedItem(*entry); break;
    }
    if (log.sendsAnalytics()) {
        sendAnalyticsEvent(*entry);
    }
}

void ItemManager::useTimedItem(const ItemEntry& entry) {
    // The new item takes the place of the group's running one, whose remaining time is lost rather
    // than added.
    timedItems_.insert_or_assign(entry.group(), ConsumableTimedItem(entry.id()));
}

void ItemManager::process(const PlantLogic& log, PlantParams& params, float seconds) {
    for (auto& [group, item] : timedItems_) {
        item.process(log, params, seconds);
    }
    // Removal waits until the loop is over, since erasing the current element inside it would
    // invalidate the loop's iterator.
    removeNotActiveItems();
}

void ItemManager::removeNotActiveItems() {
    std::erase_if(timedItems_, [](const auto& running) { return !running.second.isActive(); });
}

bool ItemManager::anyItemInUse() const {
    return std::ranges::any_of(timedItems_, [](const auto& running) { return running.second.isActive(); });
}

void ItemManager::sendAnalyticsEvent(const ItemEntry& entry) {
    if (const auto found = ItemTypeToEventNameMap.find(entry.type()); found != ItemTypeToEventNameMap.end()) {
        platform::analytics().logEvent(found->second, {});
    }
}
