#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "platform/Services.h"

namespace engine {
class Node;
}

/// Hands pictures to the device's other applications.
class ShareUtils {
public:
    static bool sharable() { return platform::activity().canShare(); }
    /// Takes the full path of a picture file.
    static void share(const std::string& path) { platform::activity().share(path); }

    /// Shares a picture just large enough for the node, which need not be in a scene, without `nodesToHide`.
    static void shareNode(engine::Node* node, const std::vector<engine::Node*>& nodesToHide);
    /// The same of a rectangle of the world; a zero one means the whole screen. Nothing is shared while the device
    /// cannot share or no BaseScene runs, nor when the picture could not be written.
    static void shareScreen(engine::Node* node, const std::vector<engine::Node*>& nodesToHide,
                            const engine::Rect& rect);
};
