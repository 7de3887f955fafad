#pragma once

#include "rules/log/State.h"

namespace GameObject {

/// An empty slot.
class StateNone final : public State {
public:
    void Begin(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// Spawned and growing, but not yet above the bark.
class StateReserved final : public State {
public:
    void Begin(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// A sprout. What it becomes is drawn when it has grown enough.
class StateEarly final : public State {
public:
    void Begin(Fungling& fungling) override;
    void Resume(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// Growing up, for as long as that animation runs.
class StateEarlyToAdult final : public State {
public:
    void Begin(Fungling& fungling) override;
    void Resume(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// Grown: idles until it is harvested or dries.
class StateAdult final : public State {
public:
    void Begin(Fungling& fungling) override;
    void Resume(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// Dried out: whatever it was, it is now harvested as the dried kind.
class StateDry final : public State {
public:
    void Begin(Fungling& fungling) override;
    void Resume(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// Being pulled out of the log.
class StateHarvesting final : public State {
public:
    void Begin(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

/// Booked and gone; the next tick frees the slot.
class StateHarvested final : public State {
public:
    void Begin(Fungling& fungling) override;
    void ProcessEvent(Fungling& fungling, const Event& event, bool fastForward) override;
};

}  // namespace GameObject
