#pragma once

#include <cstdint>

#include "rules/log/TimedItem.h"

/// An item in use on a log.
class ConsumableTimedItem : public TimedItem {
public:
    ConsumableTimedItem() : TimedItem(0) {}
    explicit ConsumableTimedItem(std::uint32_t itemId);

    /// Becomes that item, with a full run ahead.
    void resetItem(std::uint32_t itemId);
    std::uint32_t getItemId() const { return itemId_; }

    /// An item that the game data lacks neither acts nor runs down.
    void process(const PlantLogic& log, PlantParams& params, float seconds) override;
    bool processItemEffect(const PlantLogic& log, PlantParams& params) override;

    MSGPACK_DEFINE(MSGPACK_BASE(TimedItem), itemId_);

private:
    std::uint32_t itemId_ = 0;
};
