/*
 * Turns markup into plain text plus byte ranges for styles and links. parse() wraps the source in
 * a root element and lets GMarkup drive a Reader through callbacks, which append text and open or
 * close spans as tags come by. Offsets are taken from the text collected so far, so they count
 * bytes of the finished text and not of the source.
 */
#include "engine/text/Markup.h"

#include <fmt/format.h>
#include <pango/pango.h>

namespace engine {
namespace {

/// GMarkup wants one element round the whole text.
constexpr std::string_view RootTag = "markup";

struct Reader {
    Color3 linkColor;
    Markup markup;
    // Stacks of indices rather than pointers, since nested tags push to the same vectors and may
    // move their elements.
    std::vector<size_t> openSpans;
    std::vector<size_t> openLinks;
    bool isValid = true;

    void open(std::string_view tag, const char** names, const char** values) {
        const auto attribute = [&](std::string_view name) -> std::string {
            for (size_t i = 0; names[i]; ++i) {
                if (names[i] == name) {
                    return values[i];
                }
            }
            return {};
        };
        TextSpan span{.begin = markup.text.size(), .underlined = tag == "u" || tag == "a", .bold = tag == "b"};
        if (tag == "a") {
            span.color = linkColor;
            openLinks.push_back(markup.links.size());
            markup.links.push_back({.begin = span.begin, .target = attribute("href")});
        } else if (tag == "font") {
            // A colour that cannot be read leaves the span without one, so the colour beneath it
            // shows.
            span.color = parseColor(attribute("color"));
        } else if (tag == "br") {
            markup.text += '\n';
        } else if (tag != RootTag && !span.underlined && !span.bold) {
            // GMarkup is not stopped here: parse() looks at the flag afterwards and drops the
            // whole result.
            isValid = false;
        }
        // Even the root and br get a span, so that close() can pop one without looking at the tag.
        // In a text abc with bc in bold, the bold span begins at 1 and ends at 3.
        openSpans.push_back(markup.spans.size());
        markup.spans.push_back(span);
    }

    void close(std::string_view tag) {
        markup.spans[openSpans.back()].end = markup.text.size();
        openSpans.pop_back();
        if (tag == "a") {
            markup.links[openLinks.back()].end = markup.text.size();
            openLinks.pop_back();
        }
    }
};

constexpr GMarkupParser Callbacks = {
    .start_element = [](GMarkupParseContext*, const char* tag, const char** names, const char** values, void* reader,
                        GError**) { static_cast<Reader*>(reader)->open(tag, names, values); },
    .end_element = [](GMarkupParseContext*, const char* tag, void* reader,
                      GError**) { static_cast<Reader*>(reader)->close(tag); },
    .text = [](GMarkupParseContext*, const char* text, gsize length, void* reader,
               GError**) { static_cast<Reader*>(reader)->markup.text.append(text, length); },
};

}  // namespace

std::optional<Markup> Markup::parse(const std::string& source, Color3 linkColor) {
    const std::string document = fmt::format("<{0}>{1}</{0}>", RootTag, source);
    Reader reader{.linkColor = linkColor};
    GMarkupParseContext* context = g_markup_parse_context_new(&Callbacks, GMarkupParseFlags{}, &reader, nullptr);
    // The second call catches elements that are still open when the input ends.
    const bool isWellFormed = g_markup_parse_context_parse(context, document.data(), document.size(), nullptr) &&
                              g_markup_parse_context_end_parse(context, nullptr);
    g_markup_parse_context_free(context);
    if (!isWellFormed || !reader.isValid) {
        return std::nullopt;
    }
    return std::move(reader.markup);
}

std::optional<Color3> parseColor(const std::string& text) {
    PangoColor color;
    if (!pango_color_parse(&color, text.c_str())) {
        return std::nullopt;
    }
    // Pango's channels have 16 bits; the high byte is ours.
    const auto byte = [](guint16 channel) { return static_cast<uint8_t>(channel >> BitsPerChannel); };
    return Color3{byte(color.red), byte(color.green), byte(color.blue)};
}

}  // namespace engine
