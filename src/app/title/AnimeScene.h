#pragma once

#include <string>

#include "foundation/CreateFunc.h"
#include "ui/scene/BaseScene.h"

class AnimationSpriteNode;

/// Plays one animation over the whole screen and then moves on to another scene.
class AnimeScene : public BaseScene, public rktlib::create_func<AnimeScene> {
public:
    /// With `tapToLeave` the last frame stays until a tap, and the fade is black whatever `transitionColor` is.
    /// A file that cannot be used counts as played.
    bool init(const std::string& file, const std::string& animation, SceneCreator nextScene,
              engine::Color3 transitionColor, bool tapToLeave = false, bool withBanner = false);

    void update(float dt) override;
    void screenSizeChanged() override;
    void refreshBanner() override { showBanner(withBanner_); }

private:
    void setupEventListener();
    void placeAnimation();
    bool isPlaying() const;

    engine::RefPtr<AnimationSpriteNode> animation_;
    SceneCreator nextScene_;
    engine::Color3 transitionColor_;
    bool tapToLeave_ = false;
    bool withBanner_ = false;
    bool isLeaving_ = false;
};
