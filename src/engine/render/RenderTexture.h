#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Node;

/// A picture of a rectangle of the world, one pixel to a point, drawn off screen. It works with or without a window.
class RenderTexture {
public:
    /// The area's width and height are cut to whole pixels.
    explicit RenderTexture(const Rect& area, Color4 background = {0, 0, 0, 0});

    /// Notes how the node and its children look now, where they stand in the world. The node need not be in a scene.
    void add(Node& node);
    Renderer& getRenderer() { return renderer_; }

    /// Draws what was added and reads the pixels back; the render texture is empty afterwards.
    Image takeImage();
    /// `takeImage` into a PNG file with alpha; false when it could not be written.
    bool saveToFile(const std::string& path);

private:
    PixelSize size_;
    Color4 background_;
    Renderer renderer_;
};

}  // namespace engine
