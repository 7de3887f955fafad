#pragma once

#include <cstdint>

#include "foundation/save/Msgpack.h"

namespace GameData::ItemList {
struct ItemEntry;
}

/// What the player has of one log, piece of equipment or item. The state only moves forward: secret, locked, normal,
/// owned.
class ItemState {
public:
    enum class State : std::int32_t { Locked = 0, Normal = 1, Owned = 2, Secret = 3 };

    /// The item shows a badge until the player confirms it.
    static constexpr std::uint32_t NewFlag = 1;
    static constexpr std::uint32_t MaxQuantity = 99;

    ItemState() = default;
    ItemState(const GameData::ItemList::ItemEntry* entry, std::uint32_t flags);

    State getState() const { return state_; }
    bool isLocked() const { return state_ == State::Locked; }
    bool isNormal() const { return state_ == State::Normal; }
    bool isOwned() const { return state_ == State::Owned; }
    bool isSecret() const { return state_ == State::Secret; }
    bool isNotified() const { return (flags_ & NewFlag) != 0; }
    std::uint32_t getQuantity() const { return quantity_; }
    std::uint32_t getUseCount() const { return useCount_; }

    bool hasRoomFor(std::int32_t count) const;
    void addQuantity(std::int32_t count);

    // Each answers whether it changed anything.
    bool use();
    bool confirm();
    bool unlock();
    bool develop();
    bool unveil();

    /// False for a loaded record whose state is none of the four.
    bool isValid() const;

    MSGPACK_DEFINE(id_, state_, flags_, quantity_, useCount_);

private:
    bool moveTo(State state);

    std::uint32_t id_ = 0;
    State state_ = State::Locked;
    std::uint32_t flags_ = 0;
    std::uint32_t quantity_ = 0;
    std::uint32_t useCount_ = 0;
};
