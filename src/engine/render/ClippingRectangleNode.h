#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only inside a rectangle of its own space. Clips nest; a turned node clips to the upright
/// box round its rectangle.
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create(const Rect& region = {});

    void setClippingRegion(const Rect& region) { region_ = region; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Rect region_;
};

}  // namespace engine
