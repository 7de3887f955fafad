#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace preview {

/// A place in a layout that the code fills or listens to, and that a picture alone would not show.
struct Guide {
    enum class Kind { TextBox, Placeholder, Touchable };

    Kind kind;
    std::string name;
    engine::Rect bounds;  ///< in the world; only a point for a placeholder
};

/// Those of the node and of everything visible below it.
std::vector<Guide> findGuides(const engine::Node& node);

/// The box in the world around all that the node draws, particles included.
engine::Rect findDrawnBounds(const engine::Node& node);

}  // namespace preview
