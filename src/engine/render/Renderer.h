#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// Pixels of a framebuffer, y up.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// Collects what the nodes draw into a list of batches, and sends the list to GL. Only `submit` needs a GL context.
class Renderer {
public:
    enum class Pass {
        Live,   ///< one frame of many: what is costly to redraw may lag while it moves
        Still,  ///< a single picture
    };

    /// Starts an empty list that will show `area` of the world in `viewport`.
    void begin(const Rect& area, const Viewport& viewport, Pass pass = Pass::Still);

    /// Copies the quads, so they need not outlive the call.
    void addQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld);
    void addQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
        addQuads(material, {&quad, 1}, toWorld);
    }

    /// Runs during `submit`, after what was added before it has been drawn.
    void addCustomCommand(std::function<void()> command);

    /// Until the matching `popClip`, drawing is confined to this world rectangle and to every enclosing clip.
    void pushClip(const Rect& worldRect);
    void popClip();

    /// Clears the bound framebuffer, draws the list and lets go of it.
    void submit(Color4 background);
    /// Lets go of the list, and with it of its textures, without drawing.
    void discard();

    /// Of the list last begun, also after it was submitted or discarded.
    size_t getDrawCallCount() const { return drawCallCount_; }

    Pass getPass() const { return pass_; }
    /// From the world to the framebuffer's pixels.
    const Affine& getWorldToPixels() const { return worldToPixels_; }

private:
    struct Command {
        Material material;
        Viewport clip;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        RefPtr<Texture> heldTexture;
        std::function<void()> custom;
        bool reduced = false;
    };

    Command& batchFor(const Material& material);
    bool isReduced(const Quad& worldQuad, const Texture& texture) const;

    Rect area_;
    Affine worldToPixels_;
    Pass pass_ = Pass::Still;
    std::vector<Viewport> clips_ = {{}};  ///< the first is the viewport, the last is in force
    std::vector<Quad> quads_;
    std::vector<Command> commands_;
    size_t drawCallCount_ = 0;
};

}  // namespace engine
