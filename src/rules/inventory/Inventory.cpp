/*
 * Keeps the player's records and changes them as points are earned, items are bought, used or
 * developed, and badges are confirmed. Buying, using, developing and confirming look the id up in
 * the game data before they fetch its record, because getItemState throws for an unknown id. A
 * record is changed first; only then do the listener, the reward panels and the scripts hear of
 * it, so they meet the new state. The caches are derived from the records and are therefore
 * rebuilt last in a reset.
 */
#include "rules/inventory/Inventory.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "platform/Services.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"

namespace {

/// Reckoned in 64 bits, because a loaded total may be any number.
template <class Points>
Points addUpTo(Points total, std::int64_t amount, Points limit) {
    // The total is brought into range before the amount is added, then the sum again. With a limit
    // of 9,999,999, a total of 9,999,990 plus 50 gives 9,999,999, and 10 minus 30 gives 0.
    const std::int64_t sum = std::clamp<std::int64_t>(total, 0, limit) + amount;
    return static_cast<Points>(std::clamp<std::int64_t>(sum, 0, limit));
}

void sendDevelopmentEventToAnalytics(const GameData::ItemList::ItemEntry& entry) {
    // The Japanese name is asked for by its language code, so the event does not depend on the
    // language the player has chosen.
    const std::string name = LocalizeManager::getInstance().getLocalizedString(entry.name(), "ja");
    platform::analytics().logEvent("upgrade_equipment", {{"facility_name", name}});
}

}  // namespace

Inventory::Inventory() {
    initialize();
}

void Inventory::initialize() {
    fp_ = 0;
    cumulativeFp_ = 0;
    medals_ = {};
    itemStates_.clear();
    woodStates_.clear();
    harvestStates_.clear();
    attributeCounts_.clear();
    moldStatistics_ = {};
    systemFlags_ = {};
    otasuke_ = {};
    statistics_ = {};
    claimedLinks_ = {};
    plantHarvestStates_.clear();

    // Needs the item maps already cleared: fillItemStates takes a filled map for a saved game and
    // would hand out badges.
    initializeVolatileState();
    FunglingNewFlagManager::getInstance().setDirtyAll();
}

void Inventory::initializeVolatileState() {
    // Comes before the locked targets are gathered, since that step reads the state of entries in
    // the data and getItemState throws for a missing one.
    fillItemStates();
    noticeCache_.clear();
    refreshFunglingLockedTargets();
    gradeCache_.clear();
}

void Inventory::fillItemStates() {
    for (const ItemType type : ItemTypes) {
        auto& states = itemStates_[type];
        // What a newer version of the data adds to a saved game gets a badge; nothing in a new game does.
        const bool isSavedGame = !states.empty();
        for (const auto* entry : GameDataManager::getInstance().getItemList(type)) {
            const bool isNew = isSavedGame && entry->parameter() == 0;
            // An id that already has a record keeps it untouched; only missing ones are added.
            states.try_emplace(entry->id(), entry, isNew ? ItemState::NewFlag : 0);
        }
    }
}

void Inventory::notifyEventToListener(InventoryEventType type, int a, int b, int c) {
    // The lock keeps the listener alive during the call. Once it is gone, events are dropped
    // silently.
    if (const auto listener = listener_.lock()) {
        listener->notifyEvent(type, a, b, c);
    }
}

ItemState& Inventory::getItemState(ItemType type, std::uint32_t id) {
    return itemStates_.at(type).at(id);
}

WoodState& Inventory::getWoodState(std::uint32_t woodId) {
    // The first argument is the key, the second goes to the record's constructor. A log asked for
    // the first time gets a fresh record, so this never fails for an unknown id.
    return woodStates_.try_emplace(woodId, woodId).first->second;
}

FunglingHarvestState& Inventory::getFunglingHarvestState(std::uint32_t funglingId) {
    return harvestStates_.try_emplace(funglingId, funglingId).first->second;
}

void Inventory::cureAllMoldedWoods() {
    for (auto& [woodId, wood] : woodStates_) {
        wood.cure();
    }
}

bool Inventory::getSystemFlag(int flag) const {
    return flag >= 0 && systemFlags_.test(flag);
}

void Inventory::setSystemFlag(int flag, bool value) {
    if (flag < 0) {
        return;
    }
    // Compared before the write, because afterwards the old value is lost.
    const bool changes = systemFlags_.test(flag) != value;
    systemFlags_.set(flag, value);
    if (changes) {
        notifyEventToListener(InventoryEventType::SystemFlagChanged, flag, value ? 1 : 0, 0);
    }
}

void Inventory::addFp(std::int32_t amount, bool notify) {
    fp_ = addUpTo(fp_, amount, MaxFp);
    // Spending lowers the balance but not the lifetime total, hence the max with 0. The event
    // below carries the amount asked for, even where the limit cut it: 50 points on a balance of
    // 9,999,990 raise it by 9 and are announced as 50.
    cumulativeFp_ = addUpTo(cumulativeFp_, std::max(amount, 0), MaxCumulativeFp);
    if (notify) {
        notifyEventToListener(InventoryEventType::FpObtained, amount, 0, 0);
    }
}

void Inventory::addItem(std::uint32_t itemId, std::int32_t count, bool notify) {
    ItemState& item = getItemState(ItemType::Item, itemId);
    if (!item.hasRoomFor(count)) {
        return;
    }
    item.addQuantity(count);
    if (notify) {
        notifyEventToListener(InventoryEventType::ItemObtained, static_cast<int>(itemId), count, 0);
    }
}

Inventory::BuyResult Inventory::buyItem(std::uint32_t itemId, std::int32_t count) {
    const auto* entry = GameDataManager::getInstance().findItem(ItemType::Item, itemId);
    if (entry == nullptr) {
        return BuyResult::NoSuchItem;
    }
    // The order of the checks picks the answer: an item that is both locked and too dear gives
    // NotEnoughFp.
    if (fp_ < entry->price()) {
        return BuyResult::NotEnoughFp;
    }
    ItemState& item = getItemState(ItemType::Item, itemId);
    if (item.isLocked()) {
        return BuyResult::Locked;
    }
    if (!item.hasRoomFor(count)) {
        return BuyResult::TooMany;
    }
    item.addQuantity(count);
    fp_ -= entry->price();
    return BuyResult::Bought;
}

void Inventory::useItem(const std::vector<std::shared_ptr<PlantLogic>>& logs, std::uint32_t itemId) {
    if (GameDataManager::getInstance().findItem(ItemType::Item, itemId) == nullptr ||
        !getItemState(ItemType::Item, itemId).use()) {
        return;
    }
    for (const auto& log : logs) {
        log->useItem(itemId);
    }
    RewardPanelManager::getInstance().trigger_ItemUsed(itemId);
    ScriptManager::getInstance().trigger_ItemUsed(itemId);
}

Inventory::DevelopResult Inventory::develop(ItemType type, std::uint32_t id, bool free) {
    const auto* entry = GameDataManager::getInstance().findItem(type, id);
    if (entry == nullptr) {
        return DevelopResult::NoSuchItem;
    }
    ItemState& item = getItemState(type, id);
    if (item.isOwned()) {
        return DevelopResult::AlreadyOwned;
    }
    // A free development passes over the secret and locked states as well as the price, but an
    // owned item was already refused above.
    if (!free) {
        if (item.isSecret()) {
            return DevelopResult::Secret;
        }
        if (item.isLocked()) {
            return DevelopResult::Locked;
        }
        if (fp_ < entry->price()) {
            return DevelopResult::NotEnoughFp;
        }
        fp_ -= entry->price();
    }

    // The log must be owned before tryToUnveilWoods runs below, since a log waiting for this one
    // looks at that state.
    item.develop();
    statistics_.addNumberOfDevelopments(type);
    RewardPanelManager::getInstance().trigger_Developed(type, id);
    setNoticeDirty(type);
    sendDevelopmentEventToAnalytics(*entry);

    switch (type) {
        case ItemType::Wood: tryToUnveilWoods(); break;
        case ItemType::Item: applyDevelopedItem(id); break;
        // A new light, humidifier or heater may be better than the best one owned, so the cached
        // grade for its log and type is dropped.
        default: gradeCache_.erase({entry->wood_id(), type}); break;
    }
    return DevelopResult::Done;
}

void Inventory::applyDevelopedItem(std::uint32_t itemId) {
    const auto* param = GameDataManager::getInstance().findItemParam(itemId);
    if (param == nullptr || param->type() != GameData::ItemParam::Type::Develop) {
        return;
    }
    // The data lists the flag numbers as floats; the cast turns 12.0 into flag 12.
    for (const float flag : orEmpty(param->values())) {
        setSystemFlag(static_cast<int>(flag), true);
    }
    tryToUnlockByDevelopedItem(itemId);
}

bool Inventory::confirm(ItemType type, std::uint32_t id) {
    if (GameDataManager::getInstance().findItem(type, id) == nullptr || !getItemState(type, id).confirm()) {
        return false;
    }
    setNoticeDirty(type);
    return true;
}
