#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a rectangle of a texture, stretched over the node's content size and anchored at its middle.
/// Rectangles are in points, measured from the picture's top-left corner.
class Sprite : public Node {
public:
    /// Top-left, bottom-left, top-right, bottom-right.
    using CornerOffsets = std::array<Vec2, 4>;

    /// Without a texture; it draws nothing until it has one.
    static Sprite* create();
    /// Null when the picture cannot be read.
    static Sprite* create(const std::string& path);
    static Sprite* create(Texture* texture);
    static Sprite* create(Texture* texture, const Rect& rect);

    bool init();
    bool init(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    /// Keeps the rectangle.
    void setTexture(Texture* texture);
    /// Loads through the texture cache and shows the whole picture.
    void setTexture(const std::string& path);

    const Rect& getTextureRect() const { return rect_; }
    /// Also becomes the content size.
    void setTextureRect(const Rect& rect);
    void setContentSize(Size size) override;

    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    /// Nine-slices the sprite: only this part of its rectangle stretches, and the border round it keeps its size.
    void setCenterRect(const Rect& center) { center_ = center; }

    /// The z of all four vertices (see Vertex::z). Parents have no say in it.
    void setPositionZ(float z);

    /// Moves the corners from their places, until the texture, rectangle, size, z or a flip changes.
    void setCornerOffsets(const CornerOffsets& offsets);

    void setProgram(Program program) { program_ = program; }

    /// In node space. Its colour is that of the last drawing.
    const Quad& getQuad() const { return quad_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void rebuildQuad();
    void drawSlices(Renderer& renderer, const Affine& toWorld) const;

    RefPtr<Texture> texture_;
    Quad quad_;
    Program program_ = Program::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::optional<Rect> center_;
    Rect rect_;
};

}  // namespace engine
