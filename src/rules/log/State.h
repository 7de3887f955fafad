#pragma once

namespace GameObject {

class Fungling;

/// The stages of a creature slot, in the order it passes them. The numbers are saved.
enum class StateId : int {
    None,
    Reserved,  ///< spawned, not yet visible
    Early,     ///< a sprout
    EarlyToAdult,
    Adult,
    Dry,
    Harvesting,  ///< being pulled out of the log
    Aerial,      ///< flying into the box
    Harvested,
};
inline constexpr int StateCount = static_cast<int>(StateId::Harvested) + 1;

/// What a log tells one of its slots.
struct Event {
    enum class Type { Tick = 0, Spawn = 1, Dry = 2, Tap = 5, Swipe = 6, ForceGrow = 7 };

    static Event tick(float stepSeconds, float frameSeconds, float growthRate) {
        return {.type = Type::Tick, .stepSeconds = stepSeconds, .frameSeconds = frameSeconds, .growthRate = growthRate};
    }
    static Event forceGrow(bool drawsNewKind) { return {.type = Type::ForceGrow, .drawsNewKind = drawsNewKind}; }

    bool isTouch() const { return type == Type::Tap || type == Type::Swipe; }

    Type type = Type::Tick;
    float stepSeconds = 0;   ///< simulated time
    float frameSeconds = 0;  ///< time on screen
    float growthRate = 0;    ///< nutrition per simulated second
    bool drawsNewKind = false;
};

/// How a slot behaves in one of its stages.
class State {
public:
    virtual ~State() = default;

    virtual void Begin(Fungling& fungling) = 0;
    /// Takes the place of Begin after a load or a replanting: the picture restarts, the entry's effects do not.
    virtual void Resume(Fungling& fungling) { Begin(fungling); }
    /// Fast-forward is on while the log catches up on time away, when no animation runs.
    virtual void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) = 0;
    virtual void End(Fungling&) {}
};

}  // namespace GameObject
