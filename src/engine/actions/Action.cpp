/*
 * Builds the actions that change a node over time. The factories return either a Tween, which
 * blends away from a starting value, or a wrapper around other actions: Ease bends the time that
 * its inner action sees, and Timeline gives each entry its own start. Calls to seek go from the
 * outer wrapper down to the tweens, and each level turns the elapsed time into its child's own.
 * Because a tween reads the node only at its first seek, a step of a sequence starts from what the
 * earlier steps left.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine::actions {
namespace {

/// Shows the node at a progress from 0 to 1.
using Blend = std::function<void(float progress)>;

float progressOf(const Action& action, float elapsed) {
    // The comparison comes first so that a duration of 0 gives 1 and never reaches the division.
    // Times past the end give 1 too.
    return elapsed >= action.getDuration() ? 1 : elapsed / action.getDuration();
}

/// Reads the node's starting values on its first step, then blends away from them.
class Tween : public Action {
public:
    Tween(float seconds, std::function<Blend(Node&)> begin) : Action(seconds), begin_(std::move(begin)) {}

    void seek(Node& node, float elapsed) override {
        if (!blend_) {
            blend_ = begin_(node);
        }
        blend_(progressOf(*this, elapsed));
    }

private:
    std::function<Blend(Node&)> begin_;
    Blend blend_;
};

class Ease : public Action {
public:
    Ease(ActionPtr inner, float exponent)
        : Action(inner->getDuration()), inner_(std::move(inner)), exponent_(exponent) {}

    void seek(Node& node, float elapsed) override {
        // The bent progress is turned back into seconds, since the inner action expects a time:
        // with a duration of 2 and an exponent of 0.5, 0.5 seconds is progress 0.25, which becomes
        // 0.5, so the inner action is sought at 1 second.
        inner_->seek(node, std::pow(progressOf(*this, elapsed), exponent_) * getDuration());
    }

private:
    ActionPtr inner_;
    float exponent_;
};

/// Actions that each begin at their own time.
class Timeline : public Action {
public:
    struct Entry {
        float start;
        ActionPtr action;  ///< null once it has finished
    };

    Timeline(float seconds, std::vector<Entry> entries) : Action(seconds), entries_(std::move(entries)) {}

    void seek(Node& node, float elapsed) override {
        for (auto& [start, action] : entries_) {
            if (!action || elapsed < start) {
                continue;
            }
            if (elapsed < start + action->getDuration()) {
                action->seek(node, elapsed - start);
            } else {
                // Emptying the entry before the last seek gives each action one closing call, and
                // the local keeps it alive until that call returns. Seeking at the full duration,
                // however late the frame is, lands it on its final value.
                const ActionPtr finishing = std::move(action);
                finishing->seek(node, finishing->getDuration());
            }
        }
    }

private:
    std::vector<Entry> entries_;
};

ActionPtr tween(float seconds, std::function<Blend(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

ActionPtr timeline(std::vector<ActionPtr> actions, bool inTurn) {
    std::vector<Timeline::Entry> entries;
    float end = 0;
    for (ActionPtr& action : actions) {
        const float start = inTurn ? end : 0;
        // Durations 1 and 2 in turn start at 0 and 1 and end at 3; together they both start at 0
        // and end at 2. The duration must be read before the next line moves the action away.
        end = std::max(end, start + action->getDuration());
        entries.push_back({start, std::move(action)});
    }
    return std::make_unique<Timeline>(end, std::move(entries));
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return toByte(std::lerp(float(from), float(to), t));
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) -> Blend {
        return [=, &node, from = node.getPosition()](float t) { node.setPosition(mix(from, position, t)); };
    });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) -> Blend {
        // Computed from the start each time instead of added up, so frame steps leave no drift,
        // but a position set by other code meanwhile is overwritten.
        return [=, &node, from = node.getPosition()](float t) { node.setPosition(from + offset * t); };
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) -> Blend {
        return [=, &node, from = Vec2{node.getScaleX(), node.getScaleY()}](float t) {
            const Vec2 scale = mix(from, {scaleX, scaleY}, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) -> Blend {
        return [=, &node, from = node.getOpacity()](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, FullChannel);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color3 color) {
    return tween(seconds, [=](Node& node) -> Blend {
        return [=, &node, from = node.getColor()](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) -> Blend { return [](float) {}; });
}

ActionPtr call(std::function<void()> callback) {
    // The outer lambda lives in the tween's begin_ and owns the callback, so the blend may hold a
    // reference to it. With no duration, a timeline goes straight to the closing seek and the
    // callback runs once.
    return tween(0, [callback = std::move(callback)](Node&) -> Blend { return [&callback](float) { callback(); }; });
}

ActionPtr removeSelf() {
    return tween(0, [](Node& node) -> Blend { return [&node](float) { node.removeFromParent(); }; });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // A rate of 2 gives the exponent 0.5, so a quarter of the time already shows half of the
    // change.
    return std::make_unique<Ease>(std::move(action), 1 / rate);
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return timeline(std::move(steps), true);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return timeline(std::move(parts), false);
}

}  // namespace engine::actions
