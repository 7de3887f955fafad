#pragma once

#include "engine/math/Color.h"

namespace engine {

/// One corner of a quad, laid out as the graphics card reads it.
struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;  ///< not a depth: no transform touches it, and Program::ColorMix reads it as its rate
    Color4 color = {0, 0, 0, 0};
    float u = 0;
    float v = 0;  ///< grows downwards in the picture
};

/// The one shape that the renderer draws.
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    void setPositions(float left, float bottom, float right, float top) {
        topLeft.x = bottomLeft.x = left;
        topRight.x = bottomRight.x = right;
        bottomLeft.y = bottomRight.y = bottom;
        topLeft.y = topRight.y = top;
    }

    void setTextureCoordinates(float left, float bottom, float right, float top) {
        topLeft.u = bottomLeft.u = left;
        topRight.u = bottomRight.u = right;
        bottomLeft.v = bottomRight.v = bottom;
        topLeft.v = topRight.v = top;
    }

    void setColor(Color4 color) { topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color; }
    void setZ(float z) { topLeft.z = bottomLeft.z = topRight.z = bottomRight.z = z; }
};

}  // namespace engine
