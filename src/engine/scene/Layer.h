#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts out as large as the screen.
class Layer : public Node {
public:
    bool init();
};

}  // namespace engine
