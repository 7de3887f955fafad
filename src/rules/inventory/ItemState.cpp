/*
 * Applies changes of state, quantity and badge to one inventory record. unlock, develop and unveil
 * go through moveTo, which refuses a move to the present state and sets NewFlag on a real one;
 * confirm takes the flag off. A use needs an item that is not locked and has stock.
 */
#include "rules/inventory/ItemState.h"

#include <algorithm>

#include "rules/inventory/Counting.h"
#include "schemas/ItemList_generated.h"

ItemState::ItemState(const GameData::ItemList::ItemEntry* entry, std::uint32_t flags)
    : id_(static_cast<std::uint32_t>(entry->id())), state_(static_cast<State>(entry->initial_state())), flags_(flags) {
    // Comes before the quantity, which depends on the corrected state.
    if (!isValid()) {
        state_ = State::Normal;
    }
    quantity_ = isOwned() ? 1 : 0;
}

bool ItemState::hasRoomFor(std::int32_t count) const {
    return quantity_ + static_cast<std::uint32_t>(count) <= MaxQuantity;
}

void ItemState::addQuantity(std::int32_t count) {
    // Stops at the limit: 98 plus 5 gives 99.
    quantity_ = std::min(quantity_ + static_cast<std::uint32_t>(count), MaxQuantity);
}

bool ItemState::use() {
    if (isLocked() || quantity_ == 0) {
        return false;
    }
    --quantity_;
    countUp(useCount_);
    return true;
}

bool ItemState::confirm() {
    const bool wasNew = isNotified();
    flags_ &= ~NewFlag;
    return wasNew;
}

bool ItemState::unlock() {
    return moveTo(State::Normal);
}

bool ItemState::develop() {
    return moveTo(State::Owned);
}

bool ItemState::unveil() {
    return isSecret() && moveTo(State::Locked);
}

bool ItemState::isValid() const {
    return state_ >= State::Locked && state_ <= State::Secret;
}

bool ItemState::moveTo(State state) {
    if (state_ == state) {
        return false;
    }
    state_ = state;
    flags_ = NewFlag;
    return true;
}
