#pragma once

#include <string>

class AnimationSpriteNode;

namespace engine {
class Node;
}

/// Looks up a part that the code will show and hide, and takes its visibility away from the animation.
class AnimationSpriteNodeUtils {
public:
    /// Also searches nested files. For a part that need not exist: without it, a new node that belongs to nothing.
    static engine::Node* getNodeOrDummyNodeByName(AnimationSpriteNode* node, const std::string& name);
    /// Null unless the node's own part of that name is a nested animation.
    static AnimationSpriteNode* getAnimNodeByName(AnimationSpriteNode* node, const std::string& name);
};
