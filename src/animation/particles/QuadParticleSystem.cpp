/*
 * Turns the particle state of the base class into textured quads and submits them for drawing. The
 * base calls updateParticleQuads at the end of a step, which rewrites the corners and colours of
 * the first getParticleCount() quads. Texture coordinates are the same for all quads, so
 * setTextureWithRect writes them once and the steps leave them alone. Drawing computes nothing and
 * shows what the last step left.
 */
#include "animation/particles/QuadParticleSystem.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace rktlib::mod {

using engine::Vec2;
using enum ParticleData::Property;

QuadParticleSystem* QuadParticleSystem::createWithTotalParticles(int count) {
    return engine::create<QuadParticleSystem>(count);
}

bool QuadParticleSystem::init(int totalParticles) {
    if (!Node::init() || !initWithTotalParticles(totalParticles)) {
        return false;
    }
    // One quad for each slot, so a particle's index is also the index of its quad. The count has
    // passed initWithTotalParticles by now, which refuses negative ones.
    quads_.resize(totalParticles);
    return true;
}

void QuadParticleSystem::setTextureWithRect(engine::Texture* texture, const engine::Rect& rect) {
    texture_ = texture;
    quadSize_ = rect.size();
    const engine::Size whole = texture != nullptr ? texture->getContentSize() : rect.size();
    // Quads without a living particle are written too, since a later birth may use them. A
    // rectangle 64 wide at x 64 in a texture 256 wide spans 0.25 to 0.5.
    for (engine::Quad& quad : quads_) {
        quad.setTextureCoordinates(rect.x / whole.width, rect.top() / whole.height, rect.right() / whole.width,
                                   rect.y / whole.height);
    }
}

void QuadParticleSystem::updateParticleQuads() {
    if (getParticleCount() > 0) {
        updatePositions();
        updateColors();
    }
}

void QuadParticleSystem::updatePositions() {
    const ParticleData& particles = getParticles();
    const PositionType type = getPositionType();
    // Free origins are world positions and the quads are in node space. The inverse is the same
    // for all particles, so it is taken once, before the loop.
    const engine::Affine worldToNode =
        type == PositionType::Free ? getNodeToWorldTransform().inverted() : engine::Affine();
    for (int i = 0; i < getParticleCount(); ++i) {
        Vec2 place{particles[PosX][i], particles[PosY][i]};
        const Vec2 origin{particles[OriginX][i], particles[OriginY][i]};
        if (type == PositionType::Free) {
            place += worldToNode.apply(origin);
        } else if (type == PositionType::Relative) {
            // An origin at x 100 with the node now at x 130 shifts the quad by -30, which cancels
            // the node's move.
            place += origin - getPosition();
        }

        const float halfWidth = particles[Size][i] * quadSize_.width / 2;
        const float halfHeight = particles[Size][i] * quadSize_.height / 2;
        // With y pointing up, a positive rotation turns clockwise: 90 takes the corner offset (10,
        // 0) to (0, -10).
        const float angle = engine::toRadians(-particles[Rotation][i]);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        const auto put = [&](engine::Vertex& corner, float dx, float dy) {
            corner.x = dx * cos - dy * sin + place.x;
            corner.y = dx * sin + dy * cos + place.y;
        };
        put(quads_[i].bottomLeft, -halfWidth, -halfHeight);
        put(quads_[i].bottomRight, halfWidth, -halfHeight);
        put(quads_[i].topRight, halfWidth, halfHeight);
        put(quads_[i].topLeft, -halfWidth, halfHeight);
    }
}

/// Textures are premultiplied, so the colours are too. Additive blending scales them by alpha once more, and so
/// gets the fade from there.
void QuadParticleSystem::updateColors() {
    const ParticleData& particles = getParticles();
    // With red 1, alpha 0.5 and fade 0.5, red becomes 0.25 of the full channel, or 0.5 when
    // blending is additive. Alpha is 0.25 in both cases.
    const bool fadesColor = !isBlendAdditive();
    for (int i = 0; i < getParticleCount(); ++i) {
        const float alpha = particles[ColorA][i];
        const float fade = particles[LifeFactor][i];
        const auto channel = [&](int property) {
            return engine::toByte(particles[property][i] * alpha * engine::FullChannel * (fadesColor ? fade : 1));
        };
        quads_[i].setColor(
            {channel(ColorR), channel(ColorG), channel(ColorB), engine::toByte(alpha * engine::FullChannel * fade)});
    }
}

void QuadParticleSystem::draw(engine::Renderer& renderer, const engine::Affine& toWorld) {
    if (texture_ && getParticleCount() > 0) {
        renderer.addQuads({texture_.get(), engine::Program::Normal, blend_}, getQuads(), toWorld);
    }
}

}  // namespace rktlib::mod
