#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;

/// Plays an animation in the middle of the screen while the game waits for something outside itself, and keeps every
/// touch and the back key from what lies below. Its owner shows it as a modal node and closes it.
class NowLoading : public engine::Node, public rktlib::create_func<NowLoading> {
public:
    bool init(const std::string& path);
    void update(float dt) override;

    /// Plays "leave", then removes the overlay. May be called more than once.
    void close();

private:
    enum class State { Showing, Leaving, Left };

    engine::RefPtr<AnimationSpriteNode> animation_;
    State state_ = State::Showing;
};
