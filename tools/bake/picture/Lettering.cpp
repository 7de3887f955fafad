/*
 * Turns text into SVG path outlines, so that the finished drawing needs no fonts. drawLettering
 * picks the texts and their faces, drawLine adds size, colour and outline, and shape has Pango and
 * Cairo lay the text out at one fixed size. What shape returns passes through the cache as a
 * string, which drawLine parses again. Since shape knows neither font size nor colour, one cached
 * entry serves the same text in different sizes and colours.
 */
#include "bake/picture/Lettering.h"

#include <sstream>

#include <pango/pangocairo.h>

#include "bake/core/Task.h"

namespace bake {
namespace {

/// Outlines are taken at this size and scaled.
constexpr double ShapingSize = 100;
/// A text that is too long is first narrowed down to this share, and only then made smaller.
constexpr double NarrowestShare = 0.8;
/// Height of the middle of capitals and ideographs above the baseline, as a share of the size.
constexpr double MiddleHeight = 0.37;

// Pango reads families as a comma-separated list in order of preference. The language tag also
// decides which regional form of an ideograph is drawn.
struct Face {
    const char* families;
    const char* languageTag;
};

/// In the order of Languages.
constexpr std::array<Face, Languages.size()> Faces = {
    {{"M PLUS 1,Noto Sans CJK JP", "en"}, {"M PLUS 1,Noto Sans CJK JP", "ja"}, {"Noto Sans CJK TC", "zh-tw"}}};

constexpr std::pair<const char*, PangoAlignment> Alignments[] = {
    {"left", PANGO_ALIGN_LEFT}, {"center", PANGO_ALIGN_CENTER}, {"right", PANGO_ALIGN_RIGHT}};

// Ties a C object to its release function. In shape the lock is declared before these owners, so
// they are released while it is still held.
template <class T, class Result>
auto owned(T* object, Result (*release)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(object, release);
}

std::string pathData(const cairo_path_t& path) {
    // Indexed by Cairo's path data type, which numbers move, line, curve and close from 0 to 3, so
    // the order of these letters matters.
    constexpr std::string_view Commands = "MLCZ";
    std::string data;
    // A header's length counts the header as well as its points: a curve has length 4 for three
    // points, and a close has length 1 and prints none.
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        data += Commands[path.data[i].header.type];
        for (int point = i + 1; point < i + path.data[i].header.length; ++point) {
            data += fmt::format("{:.1f},{:.1f} ", path.data[point].point.x, path.data[point].point.y);
        }
    }
    return data;
}

/// Thrown while shaping, so that the fault is named with the source's line and not kept in the cache.
struct MissingGlyph {};

/// Gives the ink's box and then the path data, around the point that the alignment names.
std::string shape(const std::string& text, const Face& face, int weight, PangoAlignment alignment) {
    // One font map for all threads: loading the fonts costs far more than shaping.
    static std::mutex mutex;
    // Held until the function returns, so threads shape one after another, and the creation of the
    // shared font map is covered as well.
    const std::scoped_lock lock(mutex);
    static PangoFontMap* const fonts = pango_cairo_font_map_new();

    // g_object_unref takes an untyped pointer, hence the owner of void and the casts back at each
    // use.
    const auto context = owned<void>(pango_font_map_create_context(fonts), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting would fit the letters to the pixel grid at ShapingSize, and that distortion would
    // stay in the outlines when they are scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(PANGO_CONTEXT(context.get()), options.get());
    pango_context_set_language(PANGO_CONTEXT(context.get()), pango_language_from_string(face.languageTag));

    const auto font = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), face.families);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    // An absolute size is in device units rather than points, so the resolution of the font map
    // has no influence on it.
    pango_font_description_set_absolute_size(font.get(), ShapingSize * PANGO_SCALE);

    const auto layoutOwner = owned<void>(pango_layout_new(PANGO_CONTEXT(context.get())), g_object_unref);
    PangoLayout* layout = PANGO_LAYOUT(layoutOwner.get());
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_text(layout, text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        throw MissingGlyph{};  // it would be drawn as an empty box
    }

    // A surface without bounds, because letters that lie far outside one are left out of the path.
    const auto surface = owned(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    constexpr double LineHeight = 1.2;
    // Pango numbers left, center and right 0, 1 and 2, which gives 0, 0.5 and 1: the share of a
    // line's width that lies left of x = 0.
    const double leftShare = static_cast<int>(alignment) / 2.0;
    const int lineCount = pango_layout_get_line_count(layout);
    for (int i = 0; i < lineCount; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        // Sets the baseline so that the middle of the whole block falls on y = 0, with y running
        // down. A single line has its baseline at 37; two lines have theirs at -23 and 97.
        cairo_move_to(cairo.get(), -leftShare * logical.width / PANGO_SCALE,
                      (MiddleHeight + (i - (lineCount - 1) / 2.0) * LineHeight) * ShapingSize);
        pango_cairo_layout_line_path(cairo.get(), line);
    }
    Pair least;
    Pair most;
    // Cairo gives two opposite corners, not a size, hence the subtractions below. A path without
    // area gives zeros.
    cairo_fill_extents(cairo.get(), &least.x, &least.y, &most.x, &most.y);
    return fmt::format("{} {} {} {} {}", least.x, least.y, most.x - least.x, most.y - least.y,
                       pathData(*owned(cairo_copy_path(cairo.get()), cairo_path_destroy)));
}

Drawing drawLine(Task& task, const Yaml& source, const std::string& text, const Face& face) {
    const int weight = source.get("weight", 800);
    const PangoAlignment alignment = source.has("align") ? source["align"].choice(Alignments) : PANGO_ALIGN_CENTER;
    std::string shapedText;
    try {
        // The key names everything that is passed to shape. Constants such as ShapingSize are not
        // in it, so a change to them or to shape needs a new first string, or an old result could
        // be returned.
        shapedText = task.cache().get(
            {"lettering 3", text, face.families, face.languageTag, fmt::format("{} {}", weight, int{alignment})},
            [&] { return shape(text, face, weight, alignment); });
    } catch (const MissingGlyph&) {
        source.fail("no font has every character of '{}' ({})", text, face.languageTag);
    }
    std::istringstream shaped(shapedText);
    Box ink;
    std::string path;
    // The four numbers come first and the rest of the line is the path, which is empty for a text
    // of spaces.
    std::getline(shaped >> ink.x >> ink.y >> ink.width >> ink.height, path);

    const double font = source.get("font", 30.0);
    // The width of the outline that shows on each side of a letter, by default an eighth of the
    // font size; without an outline colour it is 0.
    const double outline = source.has("outline") ? source.get("outline_width", font / 8) : 0;
    const double scale = font / ShapingSize;
    double share = 1;
    if (source.has("width") && !ink.isEmpty()) {
        // The outline must fit into the width too. At font 30, ink 1000 units wide takes 300; with
        // the default outline of 3.75 and a width of 187.5, the share is (187.5 - 7.5) / 300 =
        // 0.6. The scale is then 0.3 * 0.6 = 0.18 across and 0.3 * 0.6 / 0.8 = 0.225 down.
        share = std::min(1.0, (source["width"].number() - 2 * outline) / (ink.width * scale));
    }
    const Placement placement{.scale = {scale * share, scale * std::min(1.0, share / NarrowestShare)}};
    // Counted in units of the unscaled outlines, so it is divided by the scale that will be
    // applied to it. One unit more than the outline is kept free above and below.
    const double margin = (outline + 1) / placement.scale.y;

    Drawing drawing{.box = {ink.x - margin, ink.y - margin, ink.width + 2 * margin, ink.height + 2 * margin}};
    // Half of a stroke lies under the fill, so it is drawn twice as wide as the outline that
    // shows. The markup holds just these attributes until the path is put around them.
    if (outline > 0) {
        drawing.markup = fmt::format(R"(stroke="{}" stroke-width="{:g}" stroke-linejoin="round" paint-order="stroke")",
                                     source["outline"].string(), 2 * outline / placement.scale.y);
    }
    drawing.markup = fmt::format(R"(<path d="{}" fill="{}" {}/>)", path, source.get<std::string>("color", "#3a2740"),
                                 outline > 0 ? drawing.markup : R"(stroke="none")");
    return drawing.placed(placement);
}

}  // namespace

Drawing drawLettering(Task& task, const Yaml& source) {
    source.allowKeys({"text", "literal", "font", "width", "color", "outline", "outline_width", "weight", "align"});
    if (source.has("literal")) {
        return drawLine(task, source, source["literal"].string(), Faces.front());
    }
    const auto& texts = task.text(source["text"]).byLanguage;
    // An ASCII text that is the same in every language is drawn once, without marking it for a
    // language. Other characters are left out of this shortcut because the faces may draw the same
    // ideograph differently.
    const bool isAscii = std::ranges::all_of(texts.front(), [](unsigned char c) { return c < 0x80; });
    if (isAscii && std::ranges::count(texts, texts.front()) == std::ssize(texts)) {
        return drawLine(task, source, texts.front(), Faces.front());
    }
    Drawing all;
    for (std::size_t language = 0; language < Languages.size(); ++language) {
        const Drawing one = drawLine(task, source, texts[language], Faces[language]);
        all.markup += Drawing::onlyIn(Languages[language], one.markup);
        all.box = all.box.united(one.box);
    }
    return all;
}

}  // namespace bake
