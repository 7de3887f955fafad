/*
 * Draws the children between pushClip() and popClip(), which must stay paired.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    auto* node = engine::create<ClippingRectangleNode>();
    node->setClippingRegion(region);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    // The region is in the node's own space, so the node's transform applies before the parent's.
    renderer.pushClip((parentToWorld * getNodeToParentTransform()).bounds(region_));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace engine
