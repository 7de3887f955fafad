#pragma once

#include <string>
#include <string_view>

#include "animation/AnimationSpriteNode.h"
#include "animation/Playable.h"

/// Plays one animation and leaves its parent when that has stopped. One that loops stays.
class AnimationEffect : public engine::Node, public Playable {
public:
    /// Null when the file cannot be used.
    static AnimationEffect* create(const std::string& path, std::string_view animationName);
    /// Plays the file's first animation.
    static AnimationEffect* create(AnimationAsset::Ptr data, std::string directory);
    bool init(AnimationSpriteNode* animation);

    /// It plays from its creation on and cannot be held.
    void start() override {}
    void stop() override {}

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    engine::RefPtr<AnimationSpriteNode> animation_;
};
