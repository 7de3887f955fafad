#pragma once

#include "engine/scene/Director.h"

/// Runs a scene on the director for the length of a test, and plays the player's part on it.
class Stage {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    /// Starts with an empty scene.
    Stage();
    ~Stage();

    engine::Scene& scene() const { return *director.getRunningScene(); }
    void show(engine::Scene* scene);

    void frames(int count = 1);
    void wait(float seconds);
    void tap(engine::Vec2 location);
    /// One finger goes down, moves by `step` in each of `steps` frames, and lifts.
    void drag(engine::Vec2 from, engine::Vec2 step, int steps);

    engine::Director& director = engine::Director::getInstance();
    engine::EventDispatcher& input = director.getEventDispatcher();
};
