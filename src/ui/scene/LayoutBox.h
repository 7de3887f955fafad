#pragma once

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;

/// Packs one row of panels against its top or bottom edge, from the left and from the right.
class LayoutBox : public engine::Node, public rktlib::create_func<LayoutBox> {
public:
    enum class LayoutBase { Top, Bottom };
    enum class LayoutDirection { FromLeft, FromRight };

    bool init(engine::Size size);

    /// Also frees the whole row again.
    void setSize(engine::Size size);
    void addAnimationSpriteNode(AnimationSpriteNode* node, LayoutBase base, LayoutDirection direction);

private:
    engine::Rect freeRect_;
};
