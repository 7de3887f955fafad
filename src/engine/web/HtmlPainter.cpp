/*
 * Does for litehtml what it leaves to its host: fonts and text measures, word breaks, drawing,
 * pictures and style sheets. Layout asks for sizes of text and pictures; drawing passes a Cairo
 * context through as the canvas. A font handle is the address of a TextStyle in fonts_, so those
 * elements must neither move nor go while the document lives. Nothing is fetched here:
 * findResource() looks among the given bodies and notes each address it lacks. Measuring and
 * painting both go through TextLayout, so they rest on the same shaping.
 */
#include "engine/web/HtmlPainter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <pango/pangocairo.h>

namespace engine {
namespace {

constexpr int BoldWeight = 600;
constexpr int LargestFontSize = 200;
constexpr int CssDotsPerInch = 96;

cairo_t* cairoOf(litehtml::uint_ptr canvas) {
    return reinterpret_cast<cairo_t*>(canvas);
}

TextLayout layOut(const char* text, litehtml::uint_ptr font) {
    return {text, *reinterpret_cast<const TextStyle*>(font)};
}

void setColor(cairo_t* cairo, litehtml::web_color color) {
    const auto share = [](litehtml::byte channel) { return static_cast<double>(channel) / FullChannel; };
    cairo_set_source_rgba(cairo, share(color.red), share(color.green), share(color.blue), share(color.alpha));
}

/// Every corner takes the radius of the top-left one.
void traceBox(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radii) {
    constexpr double Quarter = std::numbers::pi / 2;
    // The radius is held to half the shorter side, or the arcs would cross: a box of 100 by 20
    // with radius 16 gets 10. At 0 the arcs shrink to points and leave a plain rectangle.
    const double r = std::max(0, std::min({radii.top_left_x, box.width / 2, box.height / 2}));
    // Starts without a line from the last point and keeps earlier boxes in the path, which
    // paintRing() needs for its hole.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, box.right() - r, box.bottom() - r, r, 0, Quarter);
    cairo_arc(cairo, box.left() + r, box.bottom() - r, r, Quarter, 2 * Quarter);
    cairo_arc(cairo, box.left() + r, box.top() + r, r, 2 * Quarter, 3 * Quarter);
    cairo_arc(cairo, box.right() - r, box.top() + r, r, 3 * Quarter, 4 * Quarter);
    cairo_close_path(cairo);
}

void paintPicture(cairo_t* cairo, Image& picture, const litehtml::background_paint& background) {
    const auto [width, height] = picture.getSize();
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.getPixels().data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Color4));
    // Moves and scales the context without undoing it, so the caller has to save and restore
    // around this call. A picture 32 wide that is shown 64 wide is scaled by 2.
    cairo_translate(cairo, background.position_x, background.position_y);
    cairo_scale(cairo, double(background.image_size.width) / width, double(background.image_size.height) / height);
    cairo_set_source_surface(cairo, surface, 0, 0);
    if (background.repeat != litehtml::background_repeat_no_repeat) {
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
    }
    cairo_paint(cairo);
    cairo_surface_destroy(surface);
}

/// True when every side that is drawn has the same colour, so that the border can follow rounded corners.
bool isOneColour(const litehtml::borders& borders) {
    const litehtml::border* sides[] = {&borders.top, &borders.right, &borders.bottom, &borders.left};
    const auto shown = [](const litehtml::border* side) {
        return side->width > 0 && side->style > litehtml::border_style_hidden;
    };
    return std::ranges::all_of(sides, [&](const litehtml::border* side) {
        const litehtml::web_color& colour = side->color;
        const litehtml::web_color& top = borders.top.color;
        // A side that is not drawn makes the answer false too, so a box with only a bottom border
        // is painted in strips by draw_borders().
        return shown(side) && colour.red == top.red && colour.green == top.green && colour.blue == top.blue &&
               colour.alpha == top.alpha;
    });
}

/// The ring between the border edge and the padding edge; a side may be thicker than the others, as under a button.
void paintRing(cairo_t* cairo, const litehtml::borders& borders, const litehtml::position& box) {
    const litehtml::position inner{box.x + borders.left.width, box.y + borders.top.width,
                                   box.width - borders.left.width - borders.right.width,
                                   box.height - borders.top.width - borders.bottom.width};
    // Every corner is traced with the top left radius.
    litehtml::border_radiuses innerRadii = borders.radius;
    // A radius of 8 inside a border of 2 becomes 6, which keeps the ring even round the corner.
    innerRadii.top_left_x = std::max(0, borders.radius.top_left_x - borders.top.width);
    cairo_save(cairo);
    traceBox(cairo, box, borders.radius);
    if (inner.width > 0 && inner.height > 0) {
        traceBox(cairo, inner, innerRadii);
    }
    // Both boxes are traced in the same direction, so the default winding rule would fill the
    // inner one as well; even-odd leaves it open.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cairo, borders.top.color);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

}  // namespace

HtmlPainter::HtmlPainter(std::string baseUrl, Resources resources, PixelSize viewport)
    : baseUrl_(std::move(baseUrl)), resources_(std::move(resources)), viewport_(viewport) {}

std::string HtmlPainter::resolve(const std::string& reference, const std::string& base) const {
    const auto parse = [](const std::string& url) { return g_uri_parse(url.c_str(), G_URI_FLAGS_ENCODED, nullptr); };
    const std::unique_ptr<GUri, decltype(&g_uri_unref)> from(parse(base.empty() ? baseUrl_ : base), g_uri_unref);
    const std::unique_ptr<GUri, decltype(&g_uri_unref)> resolved(
        g_uri_parse_relative(from.get(), reference.c_str(), G_URI_FLAGS_ENCODED, nullptr), g_uri_unref);
    // The result is copied into a string before the temporary pointer frees GLib's own. A
    // reference c.png in a page at /a/b.html ends as /a/c.png; one that cannot be resolved gives
    // an empty string.
    return resolved ? std::unique_ptr<char, decltype(&g_free)>(g_uri_to_string(resolved.get()), g_free).get() : "";
}

litehtml::uint_ptr HtmlPainter::create_font(const char*, int size, int weight, litehtml::font_style,
                                            unsigned int decoration, litehtml::font_metrics* metrics) {
    // Because it runs to the end of the text, one span fits whatever text the font is used for. It
    // has no colour, so paint() takes the source colour that draw_text() sets.
    const TextSpan look{.end = PANGO_ATTR_INDEX_TO_TEXT_END,
                        .underlined = (decoration & litehtml::font_decoration_underline) != 0,
                        .bold = weight >= BoldWeight};
    // The requested face is ignored, and sizes are held between 1 and 200.
    fonts_.push_back({.fontName = GameFont, .fontSize = float(std::clamp(size, 1, LargestFontSize)), .spans = {look}});
    const auto font = reinterpret_cast<litehtml::uint_ptr>(&fonts_.back());
    if (metrics) {
        const TextLayout sample = layOut("x", font);
        metrics->height = static_cast<int>(std::lround(sample.getSize().height));
        metrics->ascent = static_cast<int>(std::lround(sample.getBaseline()));
        // Taken from the rounded values, so that ascent and descent add up to the height: 31 less
        // 23 leaves 8.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = static_cast<int>(std::lround(sample.getInkRect().height));
        // Spaces must be drawn for an underline to run through them.
        metrics->draw_spaces = look.underlined;
    }
    return font;
}

int HtmlPainter::text_width(const char* text, litehtml::uint_ptr font) {
    return static_cast<int>(std::lround(layOut(text, font).getSize().width));
}

// A line may break between any two words, so Pango says where they end: litehtml knows no rules for kana or for
// Chinese and Japanese punctuation.
void HtmlPainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text, -1), g_free);
    // Pango fills one entry for each character and one more for the end of the text.
    std::vector<PangoLogAttr> rules(g_utf8_strlen(valid.get(), -1) + 1);
    pango_get_log_attrs(valid.get(), static_cast<int>(std::strlen(valid.get())), -1, nullptr, rules.data(),
                        static_cast<int>(rules.size()));
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) {
            onWord(std::exchange(word, {}).c_str());
        }
    };
    const PangoLogAttr* rule = rules.data();
    for (const char* at = valid.get(); *at != '\0'; at = g_utf8_next_char(at), ++rule) {
        const std::string character(at, g_utf8_next_char(at) - at);
        // The flag means a break before this character: "ab cd" gives ab, the space and cd, while
        // two Han characters in a row come as two words. The bytes of longer characters are not
        // ASCII, so a no-break space stays within its word.
        if (rule->is_line_break || g_ascii_isspace(*at)) {
            endWord();
        }
        if (g_ascii_isspace(*at)) {
            onSpace(character.c_str());
        } else {
            word += character;
        }
    }
    endWord();
}

// Puts the word's baseline where create_font() measured that of an x. If x has it at 20 and the
// word at 23, the word moves up by 3.
void HtmlPainter::draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font,
                            litehtml::web_color color, const litehtml::position& box) {
    cairo_t* cairo = cairoOf(canvas);
    const TextLayout layout = layOut(text, font);
    cairo_save(cairo);
    // Faces differ in their ascent, and every word is laid out alone.
    cairo_translate(cairo, box.x, box.y + layOut("x", font).getBaseline() - layout.getBaseline());
    setColor(cairo, color);
    layout.paint(cairo);
    cairo_restore(cairo);
}

void HtmlPainter::draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) {
    litehtml::border_radiuses round;
    // traceBox() cuts this to half the side, which makes a square marker a disc.
    round.top_left_x = marker.pos.width;
    traceBox(cairoOf(canvas), marker.pos, round);
    setColor(cairoOf(canvas), marker.color);
    cairo_fill(cairoOf(canvas));
}

void HtmlPainter::draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& background) {
    cairo_t* cairo = cairoOf(canvas);
    cairo_save(cairo);
    // The root's background covers the whole canvas, beyond its own box.
    if (!background.is_root) {
        traceBox(cairo, background.border_box, background.border_radius);
        cairo_clip(cairo);
    }
    setColor(cairo, background.color);
    cairo_paint(cairo);
    // A size of 0 would give a scale that Cairo cannot invert and put the context in an error
    // state.
    if (!background.image.empty() && background.image_size.width > 0 && background.image_size.height > 0) {
        if (Image* picture = findPicture(background.image.c_str(), background.baseurl.c_str())) {
            paintPicture(cairo, *picture, background);
        }
    }
    cairo_restore(cairo);
}

void HtmlPainter::draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders,
                               const litehtml::position& box, bool) {
    if (isOneColour(borders)) {
        paintRing(cairoOf(canvas), borders, box);
        return;
    }
    const std::pair<const litehtml::border&, litehtml::position> sides[] = {
        {borders.top, {box.x, box.y, box.width, borders.top.width}},
        {borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width}},
        {borders.left, {box.x, box.y, borders.left.width, box.height}},
        {borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height}},
    };
    cairo_t* cairo = cairoOf(canvas);
    // The strips overlap at the corners, where the side painted later shows: left and right lie
    // over top and bottom.
    for (const auto& [side, strip] : sides) {
        if (side.width > 0 && side.style > litehtml::border_style_hidden) {
            cairo_rectangle(cairo, strip.x, strip.y, strip.width, strip.height);
            setColor(cairo, side.color);
            cairo_fill(cairo);
        }
    }
}

const std::string* HtmlPainter::findResource(const std::string& url) {
    const auto found = resources_.find(url);
    if (found == resources_.end()) {
        wanted_.insert(url);
        return nullptr;
    }
    return &found->second;
}

Image* HtmlPainter::findPicture(const char* source, const char* base) {
    const std::string url = resolve(source ? source : "", base ? base : "");
    const auto [entry, isNew] = pictures_.try_emplace(url);
    std::optional<Image>& picture = entry->second;
    // Decoded and swapped for Cairo only at the first look-up, as a second swap would undo the
    // first. A missing or unreadable picture leaves an empty entry and is not tried again.
    if (const std::string* file = findResource(url); isNew && file && (picture = Image::decode(*file))) {
        for (Color4& pixel : picture->getPixels()) {
            std::swap(pixel.r, pixel.b);
        }
    }
    return picture ? &*picture : nullptr;
}

void HtmlPainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const Image* picture = findPicture(source, base);
    size.width = picture ? picture->getSize().width : 0;
    size.height = picture ? picture->getSize().height : 0;
}

void HtmlPainter::import_css(std::string& text, const std::string& url, std::string& base) {
    // base goes back to the caller as the sheet's own address, so that references inside the sheet
    // can be resolved against it.
    base = resolve(url, base);
    // Once only, or a sheet that imports itself would never end.
    if (const std::string* sheet = findResource(base); sheet && importedSheets_.insert(base).second) {
        text = *sheet;
    }
}

void HtmlPainter::get_client_rect(litehtml::position& client) const {
    client = {0, 0, viewport_.width, viewport_.height};
}

void HtmlPainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewport_.width;
    media.height = media.device_height = viewport_.height;
    media.color = BitsPerChannel;
    media.color_index = media.monochrome = 0;
    // Fixed, whatever scale the page is painted at, since layout counts in CSS pixels.
    media.resolution = CssDotsPerInch;
}

}  // namespace engine
