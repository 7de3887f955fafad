#pragma once

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "ui/views/DigitRow.h"

/// Keeps the digits of a layout at the player's total of medals.
class MedalPanel : public engine::Node, public rktlib::create_func<MedalPanel> {
public:
    static constexpr const char* DigitNodeFormat = "digit_medal_{:#d}";

    bool init(AnimationSpriteNode* panel);
    void update(float dt) override;

private:
    DigitRow digits_;
};
