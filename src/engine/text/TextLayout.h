#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"
#include "engine/text/TextAlignment.h"

struct _cairo;
struct _PangoLayout;

namespace engine {

/// The usual name of the game's face.
inline constexpr const char* GameFont = "Verdana";

/// Chooses the regional glyph forms and line-breaking rules for text laid out from now on: "ja", "zhtw" or "en".
void setTextLanguage(std::string_view code);
/// The language of the game's texts, for the few that the layers below the game write themselves.
std::string_view getTextLanguage();

/// A run of bytes of a text that has a look of its own. Later spans lie over earlier ones.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    std::optional<Color3> color;
    bool underlined = false;
    bool bold = false;
};

struct TextStyle {
    std::string fontName;
    float fontSize = 0;   ///< points to the em
    float wrapWidth = 0;  ///< 0 breaks lines only at line feeds
    TextHAlignment alignment = TextHAlignment::Left;
    std::vector<TextSpan> spans;
};

/// A text shaped and broken into lines, which come out the same at every scale. Its coordinates are points from the
/// top-left corner, y down.
class TextLayout {
public:
    /// From baseline to baseline, in ems.
    static constexpr float LineHeight = 1.3f;

    TextLayout(const std::string& text, const TextStyle& style);

    /// Of the lines themselves, whatever the wrap width.
    Size getSize() const;
    /// Round everything that is painted.
    Rect getInkRect() const;
    bool hasMissingGlyph() const;
    /// Of the first line.
    float getBaseline() const;

    /// The byte at which the character under the point begins.
    std::optional<size_t> findByteAt(Vec2 point) const;
    /// The x of a caret before that byte.
    float getCaretX(size_t byte) const;

    /// Paints the text, white where no span says otherwise, with the layout's origin at `origin` pixels.
    Image rasterize(PixelSize size, Vec2 origin, float pixelsPerPoint) const;
    /// Calls of rasterize() so far, from any thread. A screen at rest adds none.
    static std::size_t getRasterizedCount();
    /// Paints the text at the context's origin, in its source colour where no span says otherwise.
    void paint(_cairo* cairo) const;

private:
    std::shared_ptr<_PangoLayout> layout_;
    bool hasColors_ = false;
};

/// A picture of what `painter` draws with Cairo, in pixels from the top-left corner.
Image paintImage(PixelSize size, const std::function<void(_cairo*)>& painter);

}  // namespace engine
