#pragma once

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "ui/views/DigitRow.h"

/// Keeps the digits of a layout at the player's points. It draws nothing; add it beside the layout so that it runs.
class FpPanel : public engine::Node, public rktlib::create_func<FpPanel> {
public:
    static constexpr const char* DigitNodeFormat = "digit_fp_{:#d}";

    /// Shows the points at once; with `autoUpdate`, also in every frame.
    bool init(AnimationSpriteNode* host, bool autoUpdate = true);
    void update(float dt) override;

    void setFp(int value);

private:
    DigitRow digits_;
};
