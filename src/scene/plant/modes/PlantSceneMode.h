#pragma once

#include "engine/events/Event.h"

class Garden;
class Hud;

/// One way of playing the growing scene: what a touch on the logs does, and what the head-up display shows meanwhile.
class PlantSceneMode {
public:
    PlantSceneMode(Garden& garden, Hud& hud) : garden_(garden), hud_(hud) {}
    virtual ~PlantSceneMode() = default;

    /// Runs on entering, and again whenever the scene lays its display out.
    virtual void layoutUi() = 0;
    /// Runs in every frame, also while the game is paused.
    virtual void updateFrame() {}
    virtual void leave() {}

    /// True takes the touch. Its end may come after the scene has changed to another mode, which then hears it.
    virtual bool onTouchBegan(const engine::Touch& touch) = 0;
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch&) {}

protected:
    Garden& garden_;
    Hud& hud_;
};
