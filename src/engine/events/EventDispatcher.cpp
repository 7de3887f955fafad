/*
 * Finds the listeners in the node trees and hands them touches, keys and custom events. dispatch
 * first collects the listeners, then checks each again just before its delivery, because an
 * earlier handler may have changed the scene. A touch looks for listeners only when it begins;
 * touches_ remembers its takers, and moves, ends and cancels go straight to them.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Walks the tree against the drawing order: children with a z-order of 0 or more from last to
// first, then the node's own listeners, then the children below 0. Children at -1, 0 and 2 are
// visited as 2, 0, the node itself, -1. This relies on getChildren being sorted by z-order.
template <class Listener>
void collectTopmostFirst(const Node& node, std::vector<RefPtr<Listener>>& found) {
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        collectTopmostFirst(**child, found);
    }
    for (EventListener* listener : node.getEventListeners()) {
        if (auto* wanted = dynamic_cast<Listener*>(listener)) {
            found.emplace_back(wanted);
        }
    }
    for (; child != children.rend(); ++child) {
        collectTopmostFirst(**child, found);
    }
}

bool isOnStage(const EventListener& listener) {
    return listener.getNode() && listener.getNode()->isRunning();
}

void notify(const TouchListener& listener, const TouchListener::Handler& handler, const Touch& touch, Event& event) {
    // A removed listener has no node and is not called. The RefPtr keeps the node alive if the
    // handler drops it.
    if (const RefPtr<Node> node = listener.getNode(); node && handler) {
        handler(touch, event);
    }
}

}  // namespace

template <class Listener, class Deliver>
void EventDispatcher::dispatch(Event& event, Deliver deliver) {
    std::vector<RefPtr<Listener>> listeners;
    for (const Node* root : roots_()) {
        collectTopmostFirst(*root, listeners);
    }
    for (Listener* listener : listeners) {
        if (isOnStage(*listener) && !event.isStopped()) {
            const RefPtr<Node> node = listener->getNode();
            deliver(*listener);
        }
    }
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    // An id still in use is closed first, so its old takers hear a cancel before the entry is
    // replaced.
    touchCancelled(id);
    if (!inputEnabled_) {
        return;
    }
    const Touch touch{id, location, location, location};
    touches_[id] = {touch, {}};
    Event event;
    dispatch<TouchListener>(event, [&](TouchListener& listener) {
        const bool taken = listener.onBegan && listener.onBegan(touch, event);
        // Looked up anew after the callback, which may have erased the entry.
        const auto active = touches_.find(id);
        if (active == touches_.end()) {
            // The listener itself cancelled every touch.
            event.stopPropagation();
            // This listener was not yet among the takers when the touch was cancelled, so
            // finishTouch could not tell it.
            if (taken) {
                notify(listener, listener.onCancelled, touch, event);
            }
        } else if (taken) {
            active->second.takers.emplace_back(&listener);
            if (listener.swallowsTouches) {
                event.stopPropagation();
            }
        }
    });
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) {
        return;
    }
    found->second.touch.previousLocation = std::exchange(found->second.touch.location, location);
    // A copy, since a handler may end the touch and erase the entry while the loop runs; the
    // contains check then stops further moves.
    const ActiveTouch active = found->second;
    Event event;
    for (const TouchListener* listener : active.takers) {
        if (isOnStage(*listener) && !event.isStopped() && touches_.contains(id)) {
            notify(*listener, listener->onMoved, active.touch, event);
        }
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    if (const auto found = touches_.find(id); found != touches_.end()) {
        found->second.touch.previousLocation = std::exchange(found->second.touch.location, location);
        finishTouch(id, false);
    }
}

void EventDispatcher::touchCancelled(int id) {
    finishTouch(id, true);
}

void EventDispatcher::finishTouch(int id, bool cancelled) {
    // Taken out of the map before the handlers run, so one that cancels the same id finds nothing
    // and no taker hears a second close.
    const auto entry = touches_.extract(id);
    if (!entry) {
        return;
    }
    Event event;
    for (const TouchListener* listener : entry.mapped().takers) {
        // A taker that the end cannot reach still has to let go of the touch.
        const bool ends = !cancelled && !event.isStopped() && isOnStage(*listener);
        notify(*listener, ends ? listener->onEnded : listener->onCancelled, entry.mapped().touch, event);
    }
}

void EventDispatcher::cancelAllTouches() {
    // Starts from the map's beginning each round, because handlers may change the map and
    // invalidate an iterator.
    while (!touches_.empty()) {
        touchCancelled(touches_.begin()->first);
    }
}

void EventDispatcher::keyPressed(KeyCode key) {
    if (inputEnabled_) {
        Event event;
        dispatch<KeyListener>(event, [&](const KeyListener& listener) { listener.onPressed(key, event); });
    }
}

void EventDispatcher::dispatchCustomEvent(std::string_view name, const void* userData) {
    Event event(userData);
    dispatch<CustomListener>(event, [&](const CustomListener& listener) {
        if (listener.name == name) {
            listener.onEvent(event);
        }
    });
}

void EventDispatcher::setInputEnabled(bool enabled) {
    // Set before the cancelling, so that a handler called by it cannot begin a new touch.
    inputEnabled_ = enabled;
    if (!enabled) {
        cancelAllTouches();
    }
}

}  // namespace engine
