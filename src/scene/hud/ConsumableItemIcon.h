#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;

namespace engine {
class Label;
}

/// One timed item in use: a picture of its effect and the time it has left.
class ConsumableItemIcon : public engine::Node, public rktlib::create_func<ConsumableItemIcon> {
public:
    bool init();

    /// An unknown item changes nothing.
    void setInformation(std::uint32_t itemId, float remainingSeconds);
    /// Such as "5h", "12m" or "40s", rounded down.
    static std::string getRemainingTimeString(float seconds);

private:
    engine::RefPtr<AnimationSpriteNode> icon_;  ///< its frame is the item's type
    engine::RefPtr<engine::Label> timeLabel_;
};
