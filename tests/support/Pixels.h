#pragma once

#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// Draws a node with real GL, off screen and on a clear background, and reads back that area of the world.
engine::Image renderToImage(engine::Node& node, const engine::Rect& area);

/// The pixel at a point, with y up as in the world.
engine::Color4 pixelAt(const engine::Image& image, int x, int y);

/// A texture of rows of square blocks, top row first, each block `blockPoints` wide.
engine::RefPtr<engine::Texture> makeBlockTexture(const std::vector<std::vector<engine::Color4>>& rows, int blockPoints);

/// Allows for the rounding of filters and blending.
MATCHER_P(IsColor, expected, "is about " + testing::PrintToString(expected)) {
    constexpr int Tolerance = 3;
    const auto isNear = [](int a, int b) { return std::abs(a - b) <= Tolerance; };
    return isNear(arg.r, expected.r) && isNear(arg.g, expected.g) && isNear(arg.b, expected.b) &&
           isNear(arg.a, expected.a);
}
