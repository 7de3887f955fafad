/*
 * Keeps one quad in step with texture, rectangle, size and flips, and hands it to the renderer,
 * whole or, when center_ is set, cut into nine slices. Changes go through rebuildQuad, which works
 * out positions and texture coordinates from scratch; the colour is filled in only when drawing.
 * rect_ is measured in the texture's content units with y downwards, while the node's own y goes
 * up.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Rect wholeOf(const Texture* texture) {
    return texture ? Rect::of({}, texture->getContentSize()) : Rect();
}

constexpr std::size_t SlicesPerAxis = 3;

/// The edges of the slices along one axis.
struct Cuts {
    std::array<float, SlicesPerAxis + 1> position;
    std::array<float, SlicesPerAxis + 1> texture;
};

/// Cuts a length that shows `pictureLength` points, from texture coordinate `from` to `to`. The borders are given in
/// the picture's order, and shrink together when the length cannot hold them.
Cuts cut(float length, float pictureLength, float from, float to, float firstBorder, float lastBorder, bool flipped) {
    if (flipped) {
        std::swap(firstBorder, lastBorder);
    }
    const float borders = firstBorder + lastBorder;
    // Borders 20 and 40 in a length of 30 give fit 0.5 and the edges 0, 10, 10, 30, so the middle
    // slice vanishes. The texture edges are not scaled by it: the borders are squeezed, not
    // cropped.
    const float fit = borders > length ? length / borders : 1;
    // Negative when flipped, as `from` is then the larger coordinate; the sums below still hold.
    const float perPoint = (to - from) / pictureLength;
    return {{0, firstBorder * fit, length - lastBorder * fit, length},
            {from, from + firstBorder * perPoint, to - lastBorder * perPoint, to}};
}

}  // namespace

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& path) {
    return create(TextureCache::getInstance().addImage(path));
}

Sprite* Sprite::create(Texture* texture) {
    return create(texture, wholeOf(texture));
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
    return engine::create<Sprite>(texture, rect);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    texture_ = texture;
    setTextureRect(rect);
    return texture && Sprite::init();
}

// Keeps the rectangle and the size, unlike the overload by path, which goes over to the whole
// picture.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    rebuildQuad();
}

void Sprite::setTexture(const std::string& path) {
    texture_ = TextureCache::getInstance().addImage(path);
    setTextureRect(wholeOf(texture_.get()));
}

void Sprite::setTextureRect(const Rect& rect) {
    // Stored first, because setContentSize rebuilds the quad from it.
    rect_ = rect;
    setContentSize(rect.size());
}

void Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    rebuildQuad();
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped != flippedX_) {
        flippedX_ = flipped;
        rebuildQuad();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped != flippedY_) {
        flippedY_ = flipped;
        rebuildQuad();
    }
}

void Sprite::setPositionZ(float z) {
    quad_.setZ(z);
    rebuildQuad();
}

void Sprite::setCornerOffsets(const CornerOffsets& offsets) {
    // Starts from the plain rectangle, so offsets do not add up over calls. They last until the
    // next rebuild, which a new size, texture, flip or z brings about.
    rebuildQuad();
    const std::array corners = {&quad_.topLeft, &quad_.bottomLeft, &quad_.topRight, &quad_.bottomRight};
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i]->x += offsets[i].x;
        corners[i]->y += offsets[i].y;
    }
}

void Sprite::rebuildQuad() {
    quad_.setPositions(0, 0, getContentSize().width, getContentSize().height);
    if (!texture_) {
        return;
    }
    const Size whole = texture_->getContentSize();
    float left = rect_.x / whole.width;
    float right = rect_.right() / whole.width;
    // rect_.y is the upper edge in the picture and rect_.top() the lower one. For a texture 100
    // high, y 20 and height 30 give top 0.2 and bottom 0.5.
    float top = rect_.y / whole.height;
    float bottom = rect_.top() / whole.height;
    if (flippedX_) {
        std::swap(left, right);
    }
    if (flippedY_) {
        std::swap(top, bottom);
    }
    quad_.setTextureCoordinates(left, bottom, right, top);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    // An empty rectangle has nothing to show, and cut would divide by its length.
    if (!texture_ || getDisplayedOpacity() == 0 || rect_.width == 0 || rect_.height == 0) {
        return;
    }
    quad_.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
    if (center_) {
        drawSlices(renderer, toWorld);
    } else {
        renderer.addQuad({texture_.get(), program_}, quad_, toWorld);
    }
}

void Sprite::drawSlices(Renderer& renderer, const Affine& toWorld) const {
    const Size size = getContentSize();
    const Cuts x = cut(size.width, rect_.width, quad_.bottomLeft.u, quad_.topRight.u, center_->x,
                       rect_.width - center_->right(), flippedX_);
    // Positions run upwards but picture rows downwards, so the border below the centre comes
    // first.
    const Cuts y = cut(size.height, rect_.height, quad_.bottomLeft.v, quad_.topRight.v, rect_.height - center_->top(),
                       center_->y, flippedY_);
    // The copy brings colour and z along; positions are replaced for each slice, so corner offsets
    // do not apply.
    Quad slice = quad_;
    for (size_t row = 0; row < SlicesPerAxis; ++row) {
        for (size_t column = 0; column < SlicesPerAxis; ++column) {
            slice.setPositions(x.position[column], y.position[row], x.position[column + 1], y.position[row + 1]);
            slice.setTextureCoordinates(x.texture[column], y.texture[row], x.texture[column + 1], y.texture[row + 1]);
            renderer.addQuad({texture_.get(), program_}, slice, toWorld);
        }
    }
}

}  // namespace engine
