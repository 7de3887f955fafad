#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

class AnimationSpriteNode;

namespace engine {
class Node;
}

/// Covers the strips left and right of the safe area, for a dialog that is as wide as the screen.
class SideBlinds {
public:
    static constexpr const char* BlindLeftAnimPath = "gr/anim/library/blind_left.bin";
    static constexpr const char* BlindRightAnimPath = "gr/anim/library/blind_right.bin";

    /// The dialog's contents node must have its final place. Without a running scene there are no blinds.
    void attachTo(engine::Node& contents);

    void play(std::string_view animation);
    bool isPlaying() const;

private:
    std::vector<engine::RefPtr<AnimationSpriteNode>> blinds_;
};
