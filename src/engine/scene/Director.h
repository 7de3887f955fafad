#pragma once

#include <optional>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Owns the running scene and takes it through the frames. World coordinates are the screen's pixels, with y up.
class Director {
public:
    /// Custom event: a scene has become the running one.
    static constexpr const char* NewRunningSceneEvent = "director_new_running_scene";

    static Director& getInstance();

    Scheduler& getScheduler() { return scheduler_; }
    EventDispatcher& getEventDispatcher() { return dispatcher_; }

    Size getVisibleSize() const { return frameSize_; }
    /// The platform gives the screen's size and what of it a camera, a notch or a system bar covers, in pixels, as the
    /// device is held now.
    void setFrameSize(Size pixels, Insets safeInsets) {
        frameSize_ = pixels;
        safeInsets_ = safeInsets;
    }
    Insets getSafeInsets() const { return safeInsets_; }
    /// The part of the screen that no camera, notch or system bar covers.
    Rect getSafeAreaRect() const { return safeInsets_.inside(frameSize_); }
    int getDpi() const { return dpi_; }
    void setDpi(int dpi) { dpi_ = dpi; }

    /// During a fade this is the FadeTransition. Null before the first scene.
    Scene* getRunningScene() const { return runningScene_; }
    /// Brings the scene in at the end of this frame's updates, or after the fade in progress. With a fade, input is off
    /// until it ends, and only the incoming scene hears custom events.
    void replaceScene(Scene* scene, float fadeSeconds = 0, Color3 fadeColor = Color3::Black);
    /// Always on stage above every scene, for what the platform shows over the game.
    Node& getOverlay() const { return *overlay_; }

    /// One frame without drawing: the scheduler, a pending change of scene, the autorelease pool.
    void step(float dt);
    /// Adds the running scene and the overlay to the renderer's draw list.
    void drawScene(Renderer& renderer);

    /// While stopped, step() does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

    /// Asks the host to leave its loop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes everything off stage and frees it. The host calls this before the singletons go.
    void shutdown();

private:
    struct Replacement {
        RefPtr<Scene> scene;
        float fadeSeconds;
        Color3 fadeColor;
    };

    Director();

    std::vector<Node*> getListeningRoots() const;
    void beginReplacement(const Replacement& replacement);
    void finishFade();
    void announceRunningScene();

    Scheduler scheduler_;
    EventDispatcher dispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Node> overlay_;
    std::optional<Replacement> pending_;

    Size frameSize_{640, 1136};
    Insets safeInsets_;
    int dpi_ = 160;
    float animationInterval_ = 1.f / 60;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
