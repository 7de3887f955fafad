/*
 * Shapes text with Pango and paints it with Cairo. The constructor settles the look: it makes the
 * text valid UTF-8, picks the faces for the current language and lays the spans over the defaults
 * as attributes. The getters then ask that layout for sizes, bytes and carets. All layouts share
 * one Pango context with hinting off. rasterize() sets up origin and scale and leaves the drawing
 * to paint(), which a caller with its own Cairo context can use directly. The language is read
 * during construction, so it has to be set before.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <atomic>

#include <pango/pangocairo.h>

namespace engine {
namespace {

constexpr const char* GameFaces = "M PLUS 1,Noto Sans CJK JP";
/// The game's face has the Japanese forms of many Han characters, so Chinese text must not reach it; and the
/// letters and figures in a Chinese line come from the same face as its characters, or they look heavier.
constexpr const char* TraditionalChineseFaces = "Noto Sans CJK TC";

// The values index both arrays below, so the three must keep the same order.
enum class Language { Japanese, TraditionalChinese, English };
constexpr const char* LanguageTags[] = {"ja", "zh-tw", "en"};
constexpr const char* LanguageCodes[] = {"ja", "zhtw", "en"};

Language language = Language::English;
std::atomic<std::size_t> rasterizedCount = 0;

float toPoints(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted metrics are what makes a layout hold at every scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

void setFont(PangoLayout* layout, const TextStyle& style) {
    const bool isGameFont = style.fontName == GameFont || style.fontName == "Thonburi";
    const char* gameFaces = language == Language::TraditionalChinese ? TraditionalChineseFaces : GameFaces;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, isGameFont ? gameFaces : style.fontName.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_MEDIUM);
    // The size is absolute, so no screen resolution enters: 24 points become 24 * 1024 Pango
    // units, and one unit of the layout's space is one point.
    pango_font_description_set_absolute_size(font, style.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = begin;
    attribute->end_index = end;
    // Change rather than insert: where attributes of one kind overlap, the new one replaces the
    // old. Red on 5 to 9 over black on 0 to 20 leaves black on 0 to 5 and 9 to 20. The list takes
    // ownership of the attribute.
    pango_attr_list_change(list, attribute);
}

void addSpan(PangoAttrList* list, const TextSpan& span) {
    if (const auto& color = span.color) {
        // Spreads 8 bits evenly over 16: 255 * 257 is 65535, the full value, where a shift by 8
        // would give only 65280.
        constexpr int To16Bits = 257;
        addAttribute(list, pango_attr_foreground_new(color->r * To16Bits, color->g * To16Bits, color->b * To16Bits),
                     span.begin, span.end);
    }
    if (span.underlined) {
        addAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), span.begin, span.end);
    }
    if (span.bold) {
        addAttribute(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.begin, span.end);
    }
}

void setAttributes(PangoLayout* layout, const TextStyle& style) {
    PangoAttrList* list = pango_attr_list_new();
    const char* tag = LanguageTags[static_cast<size_t>(language)];
    // The attributes inserted here keep their default range, the whole text.
    pango_attr_list_insert(list, pango_attr_language_new(pango_language_from_string(tag)));
    // Wrapping may break inside a word, where Pango would otherwise show a hyphen that is not in
    // the text.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(
        list, pango_attr_line_height_new_absolute(pango_units_from_double(style.fontSize * TextLayout::LineHeight)));
    for (const TextSpan& span : style.spans) {
        addSpan(list, span);
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

}  // namespace

void setTextLanguage(std::string_view code) {
    // An unknown code falls back to English.
    language = code == "ja" ? Language::Japanese : code == "zhtw" ? Language::TraditionalChinese : Language::English;
}

std::string_view getTextLanguage() {
    return LanguageCodes[static_cast<size_t>(language)];
}

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : layout_(pango_layout_new(sharedContext()), g_object_unref),
      hasColors_(std::ranges::any_of(style.spans, [](const TextSpan& span) { return span.color.has_value(); })) {
    static constexpr PangoAlignment Alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    PangoLayout* layout = layout_.get();
    // Pango wants valid UTF-8. A valid text comes through byte for byte, so the offsets of the
    // spans still fit.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    pango_layout_set_text(layout, valid.get(), -1);
    setFont(layout, style);
    setAttributes(layout, style);
    pango_layout_set_alignment(layout, Alignments[static_cast<size_t>(style.alignment)]);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, style.wrapWidth > 0 ? pango_units_from_double(style.wrapWidth) : -1);
}

Size TextLayout::getSize() const {
    PangoRectangle lines;
    pango_layout_get_extents(layout_.get(), nullptr, &lines);
    return {toPoints(lines.width), toPoints(lines.height)};
}

Rect TextLayout::getInkRect() const {
    PangoRectangle ink;
    pango_layout_get_extents(layout_.get(), &ink, nullptr);
    return {toPoints(ink.x), toPoints(ink.y), toPoints(ink.width), toPoints(ink.height)};
}

bool TextLayout::hasMissingGlyph() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
}

std::optional<size_t> TextLayout::findByteAt(Vec2 point) const {
    int byte = 0;
    // Outside the text Pango still fills in the nearest byte, so only the result tells a hit from
    // a miss. The last argument, unused here, would tell which part of the character was hit.
    if (!pango_layout_xy_to_index(layout_.get(), pango_units_from_double(point.x), pango_units_from_double(point.y),
                                  &byte, nullptr)) {
        return std::nullopt;
    }
    return byte;
}

float TextLayout::getCaretX(size_t byte) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(byte), &caret, nullptr);
    return toPoints(caret.x);
}

float TextLayout::getBaseline() const {
    return toPoints(pango_layout_get_baseline(layout_.get()));
}

std::size_t TextLayout::getRasterizedCount() {
    return rasterizedCount;
}

Image TextLayout::rasterize(PixelSize size, Vec2 origin, float pixelsPerPoint) const {
    ++rasterizedCount;
    return paintImage(size, [&](cairo_t* cairo) {
        // Moved before it is scaled, so that the origin counts in pixels: with origin 10 and scale
        // 2, x = 5 lands on pixel 20.
        cairo_translate(cairo, origin.x, origin.y);
        cairo_scale(cairo, pixelsPerPoint, pixelsPerPoint);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        paint(cairo);
    });
}

void TextLayout::paint(cairo_t* cairo) const {
    // A path carries no colours, so text with coloured spans has to be shown rather than filled.
    if (hasColors_) {
        pango_cairo_show_layout(cairo, layout_.get());
    } else {
        // Filled outlines keep their fractional places; shown glyphs snap to pixels and space unevenly.
        pango_cairo_layout_path(cairo, layout_.get());
        cairo_fill(cairo);
    }
}

Image paintImage(PixelSize size, const std::function<void(cairo_t*)>& painter) {
    Image image(size);
    // The surface borrows the pixels of the image, so it must be gone before they are changed or
    // handed on.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.getPixels().data()),
                                            CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * sizeof(Color4));
    cairo_t* cairo = cairo_create(surface);
    painter(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    for (Color4& pixel : image.getPixels()) {
        std::swap(pixel.r, pixel.b);  // Cairo's little-endian ARGB
    }
    return image;
}

}  // namespace engine
