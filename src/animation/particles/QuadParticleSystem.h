#pragma once

#include <span>
#include <vector>

#include "animation/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace rktlib::mod {

/// Draws each living particle as one quad, all in one batch. The node's own colour and opacity do not reach them.
class QuadParticleSystem : public ParticleSystem {
public:
    static QuadParticleSystem* createWithTotalParticles(int count);
    bool init(int totalParticles);

    /// The rectangle, in points from the picture's top-left corner, is what a particle of size 1 shows.
    void setTextureWithRect(engine::Texture* texture, const engine::Rect& rect);
    engine::Texture* getTexture() const { return texture_.get(); }
    void setBlendAdditive(bool additive) { blend_ = additive ? engine::Blend::Additive : engine::Blend::Premultiplied; }
    bool isBlendAdditive() const { return blend_ == engine::Blend::Additive; }

    /// Those of the living particles, in node space.
    std::span<const engine::Quad> getQuads() const { return std::span(quads_).first(getParticleCount()); }

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    void updateParticleQuads() override;
    void updatePositions();
    void updateColors();

    engine::RefPtr<engine::Texture> texture_;
    engine::Blend blend_ = engine::Blend::Premultiplied;
    engine::Size quadSize_;
    std::vector<engine::Quad> quads_;
};

}  // namespace rktlib::mod
