/*
 * Holds waiting events in a list and the running one in current_, and starts them through handlers
 * registered by name. enqueue() appends, process() takes at most one entry per call and only while
 * current_ is empty, and finishEvent() frees that place for a later process(). Handlers must be
 * registered before events with their name are queued. Saving gathers the persistent entries;
 * loading puts them all back in the queue.
 */
#include "foundation/events/EventQueue.h"

#include <algorithm>
#include <iterator>

#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"

namespace {

bool startsWhilePaused(const EventQueue::EventEntry& entry) {
    return (static_cast<std::uint32_t>(entry.flags) &
            static_cast<std::uint32_t>(EventQueue::EventFlag::StartsWhilePaused)) != 0;
}

}  // namespace

rktlib::ErrorCode EventQueue::EventQueueSerializedData::serialize(StatePacker& packer) {
    return packer.pack(*this);
}

rktlib::ErrorCode EventQueue::EventQueueSerializedData::deserialize(StateUnpacker& unpacker, std::uint32_t) {
    // Entries of a file that failed to load must not lend their fields to the shorter entries of the next.
    entries.clear();
    return unpacker.unpack(*this);
}

void EventQueue::initialize() {
    current_.reset();
    queue_.clear();
}

void EventQueue::registerEventType(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

void EventQueue::enqueue(const std::string& name, std::vector<std::string> args, EventFlag flags, bool persistent) {
    if (handlers_.contains(name)) {
        queue_.push_back({name, std::move(args), flags, persistent});
    }
}

void EventQueue::process(bool paused, bool forcePaused) {
    if (current_ || forcePaused) {
        return;
    }
    // During a pause an event may overtake earlier ones: with A unflagged and B flagged, B starts
    // and A stays first in line.
    const auto next = paused ? std::ranges::find_if(queue_, startsWhilePaused) : queue_.begin();
    if (next == queue_.end()) {
        return;
    }
    // The handler may finish the event, save or empty the queue, so it works on a copy that is no longer queued.
    const EventEntry entry = std::move(*next);
    queue_.erase(next);
    // Set before the handler runs, so that a finishEvent() call inside it is not undone
    // afterwards.
    current_ = entry;
    const auto handler = handlers_.find(entry.name);
    // Loaded entries bypass the check in enqueue(), so a name may have no handler; the event is
    // then dropped.
    if (handler == handlers_.end() || !handler->second(*this, entry.args)) {
        finishEvent();
    }
}

void EventQueue::finishEvent() {
    current_.reset();
}

bool EventQueue::isIdle() const {
    return !current_ && queue_.empty();
}

const EventQueue::EventEntry* EventQueue::getBottomEventEntry() const {
    if (!queue_.empty()) {
        return &queue_.back();
    }
    return current_ ? &*current_ : nullptr;
}

EventQueue::EventQueueSerializedData EventQueue::getSerializedData() const {
    EventQueueSerializedData data;
    if (current_ && current_->persistent) {
        data.entries.push_back(*current_);
    }
    std::ranges::copy_if(queue_, std::back_inserter(data.entries), &EventEntry::persistent);
    return data;
}

void EventQueue::loadFromDeserializedData(const EventQueueSerializedData& data) {
    current_.reset();
    queue_.assign(data.entries.begin(), data.entries.end());
}
