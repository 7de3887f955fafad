#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

/// A change of a node over a fixed time, handed to Node::runAction. Each object runs once.
class Action {
public:
    explicit Action(float seconds) : duration_(seconds > 0 ? seconds : 0) {}
    virtual ~Action() = default;

    float getDuration() const { return duration_; }

    /// Brings the node to where it is `elapsed` seconds into the action. Time only moves forward, and the last call
    /// has a time at or beyond the duration.
    virtual void seek(Node& node, float elapsed) = 0;

private:
    float duration_;
};

using ActionPtr = std::unique_ptr<Action>;

/// Each action starts from what the node has when its turn comes.
namespace actions {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color3 color);
ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();

/// Runs the action with its progress t bent to t^(1 / rate): quick at first for a rate above 1.
ActionPtr easeOut(ActionPtr action, float rate);

/// One after another. Steps that are due in the same frame all run, even if one of them removes the node.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once; lasts as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);

template <class... Actions>
std::vector<ActionPtr> list(Actions... each) {
    std::vector<ActionPtr> all;
    (all.push_back(std::move(each)), ...);
    return all;
}

template <class... Actions>
ActionPtr sequence(ActionPtr first, Actions... rest) {
    return sequence(list(std::move(first), std::move(rest)...));
}

template <class... Actions>
ActionPtr spawn(ActionPtr first, Actions... rest) {
    return spawn(list(std::move(first), std::move(rest)...));
}

}  // namespace actions
}  // namespace engine
