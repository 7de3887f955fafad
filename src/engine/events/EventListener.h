#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"

namespace engine {

class Node;

/// Hangs on a node (Node::addEventListener) and hears events while that node is on stage. The node owns it, so its
/// callbacks may capture that node's `this`, but must not hold a RefPtr to it.
class EventListener : public Ref {
public:
    /// Null before the listener is added and after it is removed.
    Node* getNode() const { return node_; }

private:
    friend class Node;

    Node* node_ = nullptr;
};

/// Hears fingers one by one. Only a listener that took a touch at its beginning hears the rest of it, which always
/// closes with one end or one cancel.
class TouchListener : public EventListener {
public:
    using Handler = std::function<void(const Touch&, Event&)>;

    /// True takes the touch.
    std::function<bool(const Touch&, Event&)> onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
    /// Whether a touch that this listener takes is kept from those below.
    bool swallowsTouches = false;
};

class KeyListener : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event&)>;

    explicit KeyListener(Handler handler) : onPressed(std::move(handler)) {}

    const Handler onPressed;
};

/// Hears the custom events of one name.
class CustomListener : public EventListener {
public:
    using Handler = std::function<void(Event&)>;

    CustomListener(std::string eventName, Handler handler) : name(std::move(eventName)), onEvent(std::move(handler)) {}

    const std::string name;
    const Handler onEvent;
};

}  // namespace engine
