#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The first node of the tree, depth first from its root, that is a T and passes the test; null when there is none.
template <class T, class Test>
const T* findNode(const Node& root, const Test& test) {
    if (const auto* node = dynamic_cast<const T*>(&root); node && test(*node)) {
        return node;
    }
    for (const RefPtr<Node>& child : root.getChildren()) {
        if (const T* found = findNode<T>(*child, test)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
