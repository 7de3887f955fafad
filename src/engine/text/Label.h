#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Shows a text, anchored at its middle and sharp at the scale it is shown at. With dimensions it wraps and aligns
/// inside that box; a dimension of 0 follows the text. Text that does not fit is not cut off.
class Label : public Node {
public:
    /// "Verdana" and "Thonburi" both name the game's face.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                         TextHAlignment horizontal = TextHAlignment::Left,
                         TextVAlignment vertical = TextVAlignment::Top);

    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
              TextHAlignment horizontal = TextHAlignment::Left, TextVAlignment vertical = TextVAlignment::Top);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    /// A text with runs of their own look. The text colour multiplies theirs.
    void setString(const std::string& text, std::vector<TextSpan> spans);

    /// White at first. The node's displayed colour and opacity multiply it.
    void setTextColor(Color4 color) { textColor_ = color; }
    void setTextColor(Color3 color) { textColor_ = Color4::of(color); }

    float getFontSize() const { return style_.fontSize; }
    void setFont(const std::string& fontName, float fontSize);

    Size getDimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);

    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);

    /// Whether the lines need more room than the dimensions give.
    bool overflowsBox() const;
    /// Whether some character is in none of the installed fonts.
    bool hasMissingGlyph() const { return layout_ && layout_->hasMissingGlyph(); }

    /// The byte of the text at which the character under a point of the node's space begins.
    std::optional<size_t> findByteAt(Vec2 point) const;
    /// The x in node space of a caret before that byte.
    float getCaretX(size_t byte) const { return layout_ ? layout_->getCaretX(byte) : 0; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// The text as pixels.
    struct Raster {
        RefPtr<Texture> texture;
        float scale = 0;  ///< pixels to a point
        Vec2 origin;      ///< where the layout's top-left corner lies in it, in whole pixels
    };

    void layOut();
    float getTextTop() const;
    bool needsRaster(float scale, bool mayLag) const;
    void rasterize(float scale);

    std::string text_;
    TextStyle style_;
    Size dimensions_;
    TextVAlignment verticalAlignment_ = TextVAlignment::Top;
    Color4 textColor_ = {255, 255, 255, 255};
    std::optional<TextLayout> layout_;  ///< none for an empty text
    Raster raster_;
    float lastDrawnScale_ = 0;
};

}  // namespace engine
