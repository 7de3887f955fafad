/*
 * Turns quads into few draw calls without changing their order. begin sets the area, the viewport
 * and the outermost clip; addQuads moves quads to world coordinates and appends them to the last
 * batch or a new one; submit replays batches and custom commands in the order they came. Each
 * batch names its run by an index into quads_, so discard empties both lists together.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "engine/render/Gpu.h"

namespace engine {
namespace {

void transform(Quad& quad, const Affine& toWorld) {
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        const Vec2 position = toWorld.apply(Vec2{vertex->x, vertex->y});
        vertex->x = position.x;
        vertex->y = position.y;
    }
}

/// The nearest pixel edge within the span that begins at `start`.
int clampEdge(float edge, int start, int length) {
    return std::lround(std::clamp<float>(edge, start, start + length));
}

}  // namespace

void Renderer::begin(const Rect& area, const Viewport& viewport, Pass pass) {
    discard();
    area_ = area;
    pass_ = pass;
    clips_ = {viewport};
    drawCallCount_ = 0;
    // Area x 100 and width 200 in a viewport of x 0 and width 400 give scale 2 and offset -200, so
    // world x 150 lands on pixel 100.
    const float scaleX = viewport.width / area.width;
    const float scaleY = viewport.height / area.height;
    worldToPixels_ = {scaleX, 0, 0, scaleY, viewport.x - area.x * scaleX, viewport.y - area.y * scaleY};
}

void Renderer::addQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld) {
    if (clips_.back().width <= 0 || clips_.back().height <= 0) {
        return;
    }
    for (const Quad& quad : quads) {
        // A new batch takes quads_.size() as its start, so this must run before the quad is
        // appended. isReduced measures world positions, so it follows the transform.
        Command& batch = batchFor(material);
        ++batch.quadCount;
        transform(quads_.emplace_back(quad), toWorld);
        batch.reduced = batch.reduced || (material.texture && isReduced(quads_.back(), *material.texture));
    }
}

// Compares texels with pixels along the top and the left edge. 100 texels over 50 pixels exceed 50
// * 1.85 = 92.5 and count as reduced; over 60 pixels they do not.
bool Renderer::isReduced(const Quad& worldQuad, const Texture& texture) const {
    const auto isReducedTowards = [&, &from = worldQuad.topLeft](const Vertex& to) {
        const PixelSize size = texture.getPixelSize();
        const Vec2 texels{(to.u - from.u) * size.width, (to.v - from.v) * size.height};
        const Vec2 pixels{(to.x - from.x) * worldToPixels_.a, (to.y - from.y) * worldToPixels_.d};
        return texels.length() > pixels.length() * Gpu::MaxFullSizeReduction;
    };
    return isReducedTowards(worldQuad.topRight) || isReducedTowards(worldQuad.bottomLeft);
}

// Only the last command can take more quads, because joining an earlier one would change the
// drawing order. A full batch is followed by another of the same material.
Renderer::Command& Renderer::batchFor(const Material& material) {
    if (!commands_.empty()) {
        Command& last = commands_.back();
        if (!last.custom && last.material == material && last.clip == clips_.back() &&
            last.quadCount < Gpu::MaxQuadsPerCall) {
            return last;
        }
    }
    ++drawCallCount_;
    return commands_.emplace_back(Command{material, clips_.back(), quads_.size(), 0, material.texture});
}

void Renderer::addCustomCommand(std::function<void()> command) {
    commands_.push_back({.clip = clips_.back(), .custom = std::move(command)});
}

// Edges are clamped to the outer clip, so a rectangle wholly outside it gets a size of 0, and
// addQuads then drops what is added.
void Renderer::pushClip(const Rect& worldRect) {
    const Rect pixels = worldToPixels_.bounds(worldRect);
    const Viewport outer = clips_.back();
    const int left = clampEdge(pixels.x, outer.x, outer.width);
    const int right = clampEdge(pixels.right(), outer.x, outer.width);
    const int bottom = clampEdge(pixels.y, outer.y, outer.height);
    const int top = clampEdge(pixels.top(), outer.y, outer.height);
    clips_.push_back({left, bottom, right - left, top - bottom});
}

void Renderer::popClip() {
    clips_.pop_back();
}

void Renderer::submit(Color4 background) {
    Gpu& gpu = Gpu::getInstance();
    gpu.beginPass(quads_, area_);
    const Viewport& viewport = clips_.front();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / FullChannel; };
    glClearColor(share(background.r), share(background.g), share(background.b), share(background.a));
    // The scissor test would limit the clearing too, so it is turned on only later and is off
    // again when submit ends.
    glClear(GL_COLOR_BUFFER_BIT);

    for (const Command& command : commands_) {
        if (command.clip == viewport) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(command.clip.x, command.clip.y, command.clip.width, command.clip.height);
        }
        if (command.custom) {
            command.custom();
        } else {
            gpu.draw(command.material, command.firstQuad, command.quadCount, command.reduced);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    // The commands hold references to their textures, which must last until the drawing above is
    // done.
    discard();
}

void Renderer::discard() {
    quads_.clear();
    commands_.clear();
}

}  // namespace engine
