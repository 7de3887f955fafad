#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

/// Hands touches, keys and custom events to the listeners on stage, the topmost drawn node first. A listener may
/// change the scene and dispatch further events; one added meanwhile waits for the next event, one removed is skipped.
class EventDispatcher {
public:
    /// `roots` gives the node trees that listen, topmost first.
    explicit EventDispatcher(std::function<std::vector<Node*>()> roots) : roots_(std::move(roots)) {}

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAllTouches();
    void keyPressed(KeyCode key);

    void dispatchCustomEvent(std::string_view name, const void* userData = nullptr);

    /// Switching input off cancels the touches in progress. Custom events are not input.
    void setInputEnabled(bool enabled);

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<TouchListener>> takers;
    };

    template <class Listener, class Deliver>
    void dispatch(Event& event, Deliver deliver);
    void finishTouch(int id, bool cancelled);

    std::function<std::vector<Node*>()> roots_;
    std::map<int, ActiveTouch> touches_;
    bool inputEnabled_ = true;
};

}  // namespace engine
