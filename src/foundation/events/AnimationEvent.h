#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;

/// Plays one animation in the middle of the screen, reports its end and removes itself.
class AnimationEvent : public engine::Node, public rktlib::create_func<AnimationEvent> {
public:
    /// False when the file cannot be read.
    bool init(const std::string& path, const std::string& animationName, std::function<void()> onFinish);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    engine::RefPtr<AnimationSpriteNode> animation_;
    std::function<void()> onFinish_;
};
