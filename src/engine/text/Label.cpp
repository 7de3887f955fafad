/*
 * Lays out a text, paints it into a texture at the scale it has on screen and draws that texture
 * as one quad. Setters that change the layout go through layOut(), which drops the raster, and the
 * next draw() that has something to show paints a new one. While the scale differs from draw to
 * draw, a live pass may stretch the old raster instead of repainting. The layout counts y down
 * from the top of its lines and node space counts it up; getTextTop() joins the two.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float MaxRasterSide = 4096;
constexpr float MinScale = 0.01f;
/// How far a raster may be stretched while the label is still changing its scale.
constexpr float MaxLaggingStretch = 1.3f;
/// Scales closer than this share of each other rasterise alike.
constexpr float SameScaleTolerance = 0.001f;

bool isSameScale(float a, float b) {
    return std::abs(a - b) <= SameScaleTolerance * b;
}

Color4 tint(Color4 text, Color3 color, uint8_t opacity) {
    return premultiply(
        {multiplyChannels(text.r, color.r), multiplyChannels(text.g, color.g), multiplyChannels(text.b, color.b)},
        multiplyChannels(text.a, opacity));
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextHAlignment horizontal, TextVAlignment vertical) {
    return engine::create<Label>(text, fontName, fontSize, dimensions, horizontal, vertical);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextHAlignment horizontal, TextVAlignment vertical) {
    text_ = text;
    style_ = {.fontName = fontName, .fontSize = fontSize, .alignment = horizontal};
    verticalAlignment_ = vertical;
    setAnchorPoint({0.5f, 0.5f});
    // This lays the text out, so the text, style and vertical alignment are set before it.
    setDimensions(dimensions);
    return Node::init();
}

void Label::setString(const std::string& text) {
    // Plain text that replaces styled text is laid out again even if the characters are the same.
    if (text != text_ || !style_.spans.empty()) {
        setString(text, {});
    }
}

void Label::setString(const std::string& text, std::vector<TextSpan> spans) {
    text_ = text;
    style_.spans = std::move(spans);
    layOut();
}

void Label::setFont(const std::string& fontName, float fontSize) {
    style_.fontName = fontName;
    style_.fontSize = fontSize;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    style_.wrapWidth = dimensions.width;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    style_.alignment = horizontal;
    verticalAlignment_ = vertical;
    layOut();
}

void Label::layOut() {
    // An empty raster has scale 0, which needsRaster() finds out of date whether or not it may
    // lag.
    raster_ = {};
    layout_.reset();
    if (!text_.empty()) {
        layout_.emplace(text_, style_);
    }
    const Size lines = layout_ ? layout_->getSize() : Size();
    setContentSize({dimensions_.width > 0 ? dimensions_.width : lines.width,
                    dimensions_.height > 0 ? dimensions_.height : lines.height});
}

bool Label::overflowsBox() const {
    if (!layout_) {
        return false;
    }
    constexpr float Slack = 0.5f;
    // The gap above the first line and below the last may hang out of the box.
    const float leading = (TextLayout::LineHeight - 1) * style_.fontSize;
    const Size lines = layout_->getSize();
    return lines.width > getContentSize().width + Slack || lines.height - leading > getContentSize().height + Slack;
}

float Label::getTextTop() const {
    const float spare = getContentSize().height - layout_->getSize().height;
    return getContentSize().height - spare * static_cast<float>(verticalAlignment_) / 2;
}

std::optional<size_t> Label::findByteAt(Vec2 point) const {
    return layout_ ? layout_->findByteAt({point.x, getTextTop() - point.y}) : std::nullopt;
}

bool Label::needsRaster(float scale, bool mayLag) const {
    // A lagging raster made at scale 1 serves up to 1.3, and for any shrinking; once the scale
    // stands still, it has to match.
    return mayLag ? scale > raster_.scale * MaxLaggingStretch : !isSameScale(raster_.scale, scale);
}

void Label::rasterize(float scale) {
    // A clear pixel all round keeps the edge smooth when the label turns.
    const Rect ink = layout_->getInkRect();
    // Ink that begins at -0.6 pixels falls in pixel -1, so the origin becomes 2 and the ink starts
    // in pixel 1, leaving pixel 0 clear.
    const Vec2 origin{1 - std::floor(ink.x * scale), 1 - std::floor(ink.y * scale)};
    const PixelSize size{static_cast<int>(origin.x + std::ceil(ink.right() * scale)) + 1,
                         static_cast<int>(origin.y + std::ceil(ink.top() * scale)) + 1};
    // The closure owns a copy of the layout, so it does not depend on what later becomes of the
    // label.
    const auto paint = [=, layout = *layout_] { return layout.rasterize(size, origin, scale); };
    raster_ = {Texture::make(size, paint, Texture::Filter::Linear), scale, origin};
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = tint(textColor_, getDisplayedColor(), getDisplayedOpacity());
    const Affine toPixels = renderer.getWorldToPixels() * toWorld;
    const float shownScale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    // Written as a negated comparison, the last test also turns away a scale that is not a number.
    if (!layout_ || color.a == 0 || !(shownScale >= MinScale)) {
        return;
    }
    const Size ink = layout_->getInkRect().size();
    // Ink 2000 points wide shown at scale 3 is painted at 2.048, and the quad stretches it the
    // rest of the way. The 1 avoids dividing by zero when the ink is empty.
    const float scale = std::min(shownScale, MaxRasterSide / std::max({ink.width, ink.height, 1.0f}));
    const bool isZooming = !isSameScale(std::exchange(lastDrawnScale_, scale), scale);
    if (needsRaster(scale, isZooming && renderer.getPass() == Renderer::Pass::Live)) {
        rasterize(scale);
    }

    Vec2 topLeft(-raster_.origin.x / raster_.scale, getTextTop() + raster_.origin.y / raster_.scale);
    const bool isPixelForPixel = isSameScale(toPixels.a, raster_.scale) && isSameScale(toPixels.d, raster_.scale);
    if (isPixelForPixel) {
        // Linear filtering would blur a raster that lies between pixels, so its corner moves to
        // the nearest whole one: from 10.3 at scale 2 the shift is -0.15 in node units.
        const Vec2 pixel = toPixels.apply(topLeft);
        topLeft += Vec2(std::round(pixel.x) - pixel.x, std::round(pixel.y) - pixel.y) / raster_.scale;
    }
    const PixelSize size = raster_.texture->getPixelSize();
    Quad quad;
    quad.setPositions(topLeft.x, topLeft.y - size.height / raster_.scale, topLeft.x + size.width / raster_.scale,
                      topLeft.y);
    quad.setTextureCoordinates(0, 1, 1, 0);
    quad.setColor(color);
    renderer.addQuad({raster_.texture.get()}, quad, toWorld);
}

}  // namespace engine
