/*
 * Walks the visible part of a node tree to find what a picture would not show, and to measure how
 * far the drawing reaches. Both searches go through one recursive walk that passes over a hidden
 * node together with all below it. Each layout met on the way adds its own guides, so a layout
 * nested in another gets its turn as well. The results are boxes in world space.
 */
#include "preview/Guides.h"

#include "animation/AnimationSpriteNode.h"
#include "animation/particles/QuadParticleSystem.h"

namespace preview {
namespace {

using namespace engine;

/// A text box's scale is its size in points; no other placeholder is scaled nearly so far.
constexpr float SmallestTextBox = 8;

template <class Visitor>
void forEachVisible(const Node& node, const Visitor& visit) {
    if (node.isVisible()) {
        visit(node);
        for (const Node* child : node.getChildren()) {
            forEachVisible(*child, visit);
        }
    }
}

void addGuides(const AnimationSpriteNode& layout, std::vector<Guide>& guides) {
    // A layout is hit as a whole, however many slices its plate has.
    Rect touchable;
    // The box stays empty for a layout without touchable parts, which then gets no such guide.
    for (const AnimationSpriteNode::TouchablePart& part : layout.getTouchableParts()) {
        touchable = touchable.merged(part.worldBounds);
    }
    if (!touchable.isEmpty()) {
        guides.push_back({Guide::Kind::Touchable, AnimationSpriteNode::findPartName(layout), touchable});
    }
    for (int index = 0; index < layout.getNumberOfNodes(); ++index) {
        const Node& part = *layout.getNode(index);
        // Compares the exact type, so only bare nodes pass; an object of a derived class is
        // skipped, which a dynamic_cast would not do.
        if (!part.isVisibleInTree() || typeid(part) != typeid(Node)) {
            continue;
        }
        const std::string name = layout.getNodeName(index);
        if (part.getScaleX() >= SmallestTextBox && part.getScaleY() >= SmallestTextBox) {
            // The unit square around the origin grows by the node's scale: 120 by 30 gives a box
            // of 120 by 30 points if no parent scales it further.
            guides.push_back({Guide::Kind::TextBox, name, part.getNodeToWorldTransform().bounds({-0.5f, -0.5f, 1, 1})});
        } else if (name.starts_with("null_")) {
            guides.push_back({Guide::Kind::Placeholder, name, Rect::of(part.convertToWorldSpace({}), {})});
        }
    }
}

}  // namespace

std::vector<Guide> findGuides(const Node& node) {
    std::vector<Guide> guides;
    forEachVisible(node, [&](const Node& visible) {
        if (const auto* layout = dynamic_cast<const AnimationSpriteNode*>(&visible)) {
            addGuides(*layout, guides);
        }
    });
    return guides;
}

Rect findDrawnBounds(const Node& node) {
    Rect bounds;
    forEachVisible(node, [&](const Node& visible) {
        bounds = bounds.merged(visible.getWorldBoundingBox());
        if (const auto* system = dynamic_cast<const rktlib::mod::QuadParticleSystem*>(&visible)) {
            for (const Quad& quad : system->getQuads()) {
                for (const Vertex& corner : {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight}) {
                    // The quads are in the system's own space, so each corner is moved to the
                    // world by itself. It counts as a box of 1 by 1, since a bare point has no
                    // area.
                    bounds = bounds.merged(Rect::of(visible.convertToWorldSpace({corner.x, corner.y}), {1, 1}));
                }
            }
        }
    });
    return bounds;
}

}  // namespace preview
