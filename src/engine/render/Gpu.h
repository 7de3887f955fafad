#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// The GL objects that all drawing shares: the programs and the vertex and index buffers. Only the renderer and
/// textures talk to it.
class Gpu {
public:
    /// Four vertices to a quad must be within reach of 16-bit indices.
    static constexpr size_t MaxQuadsPerCall = 16384;

    /// Up to this many texels to a pixel, the programs sample a texture at its full size.
    static constexpr float MaxFullSizeReduction = 1.85f;

    /// Opens an offscreen surface when no window is open. Never destroyed, like the surface.
    static Gpu& getInstance();

    /// Uploads the quads of one pass, and maps `area` of the world to the viewport.
    void beginPass(std::span<const Quad> quads, const Rect& area);
    /// One draw call for a run of the pass's quads; `reduced` when one of them needs its texture's mipmaps.
    void draw(const Material& material, size_t firstQuad, size_t quadCount, bool reduced);

    /// Waits for the next pass, so that no destructor calls into a GL library that is already shutting down.
    void deleteTextureLater(unsigned name) { deadTextures_.push_back(name); }

private:
    struct LinkedProgram {
        unsigned name = 0;
        int projection = 0;
    };

    Gpu();

    std::array<LinkedProgram, ProgramCount> programs_;
    std::array<float, 4> projection_{};  ///< scale x, y and offset x, y from the world to clip space
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    RefPtr<Texture> white_;
    std::vector<unsigned> deadTextures_;
};

}  // namespace engine
