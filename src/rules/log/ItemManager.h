#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "rules/log/ConsumableTimedItem.h"

namespace GameData::ItemParam {
struct ItemEntry;
}

/// Uses items on a log and keeps those that run for a time, at most one of each group.
class ItemManager {
public:
    using TimedItemMap = std::map<int, ConsumableTimedItem>;  ///< by item group

    /// Unless the item is usable now, the message is shown; a yes to it uses the item if confirming is allowed.
    struct Usability {
        bool isUsableNow = false;
        bool isUsableAfterConfirmation = false;
        std::string messageId;

        bool operator==(const Usability&) const = default;
    };

    Usability canUseItem(const PlantLogic& log, std::uint32_t itemId) const;
    void useItem(PlantLogic& log, std::uint32_t itemId);

    /// Applies every running item to one step and drops those that have run out.
    void process(const PlantLogic& log, PlantParams& params, float seconds);

    bool isItemGroupInUse(int group) const { return timedItems_.contains(group); }
    bool anyItemInUse() const;
    const TimedItemMap& getInUseTimedItemMap() const { return timedItems_; }

    MSGPACK_DEFINE(timedItems_);

private:
    void useTimedItem(const GameData::ItemParam::ItemEntry& entry);
    void removeNotActiveItems();
    static void sendAnalyticsEvent(const GameData::ItemParam::ItemEntry& entry);

    TimedItemMap timedItems_;
};
