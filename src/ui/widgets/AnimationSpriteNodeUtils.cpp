/*
 * Finds a part by name and, if it exists, masks its Visible flag in the node's animation, so that
 * a caller's setVisible() is not overwritten by the next update. When nothing is found, no mask is
 * set.
 */
#include "ui/widgets/AnimationSpriteNodeUtils.h"

#include "animation/AnimationSpriteNode.h"

using AnimationSpriteParams::DirtyFlag;

engine::Node* AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(AnimationSpriteNode* node, const std::string& name) {
    engine::Node* part = node->getNodeByNameRecursive(name);
    if (!part) {
        return engine::create<engine::Node>();
    }
    node->disableUpdating(name, DirtyFlag::Visible);
    return part;
}

AnimationSpriteNode* AnimationSpriteNodeUtils::getAnimNodeByName(AnimationSpriteNode* node, const std::string& name) {
    auto* part = dynamic_cast<AnimationSpriteNode*>(node->getNodeByName(name));
    if (part) {
        node->disableUpdating(name, DirtyFlag::Visible);
    }
    return part;
}
