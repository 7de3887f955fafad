/*
 * Lays out an HTML page with litehtml and answers questions about the result. The constructor
 * builds the document, which calls back into the painter for fonts, sizes and resources, and lays
 * it out at the viewport's width. Height, links and pictures all come from that layout. paint()
 * draws one strip at a time, so a long page need not be held as one image.
 */
#include "engine/web/HtmlPage.h"

#include <cairo.h>

#include "engine/web/HtmlPainter.h"

namespace engine {
namespace {

/// How elements look before a page has its say.
constexpr const char* DefaultStyles = R"(
    head, script, style, title, template { display: none }
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, figure,
        article, aside, footer, header, main, nav, section { display: block }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin: 1em 0 }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.2em } small { font-size: 0.85em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    a { color: #00e; text-decoration: underline } u { text-decoration: underline }
    ul, ol, dd, blockquote { padding-left: 32px } ol { list-style-type: decimal } li { display: list-item }
    br { display: block } img { display: inline-block } center { text-align: center } pre { white-space: pre }
    hr { margin: 0.5em 0; border-top: 1px solid #999 }
    table { display: table; border-spacing: 2px } tr { display: table-row } td, th { display: table-cell }
    thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
)";

litehtml::context& sharedContext() {
    // Loading the default styles once serves all pages.
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(DefaultStyles);
        return made;
    }();
    return context;
}

}  // namespace

HtmlPage::HtmlPage(const std::string& url, const std::string& html, std::map<std::string, std::string> resources,
                   PixelSize viewport)
    : painter_(std::make_unique<HtmlPainter>(url, std::move(resources), viewport)),
      document_(litehtml::document::createFromUTF8(html.c_str(), painter_.get(), &sharedContext())) {
    // The height follows from this width, so getHeight() has no useful answer before this call.
    document_->render(viewport.width);
}

// Defined here, where HtmlPainter is a complete type that unique_ptr can delete.
HtmlPage::~HtmlPage() = default;

int HtmlPage::getHeight() const {
    return document_->height();
}

const std::set<std::string>& HtmlPage::getWantedUrls() const {
    return painter_->getWantedUrls();
}

std::string HtmlPage::findLinkAt(Vec2 point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // Starts at the innermost element and climbs, so a picture or a bold word inside a link still
    // finds it. An anchor without an href is passed over.
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
        if (const char* target = element->get_attr("href"); target && element->get_tagName() == std::string("a")) {
            return painter_->resolve(target);
        }
    }
    return {};
}

std::string HtmlPage::getText() const {
    std::string text;
    document_->root()->get_text(text);
    return text;
}

Image HtmlPage::paint(PixelSize size, int top, float pixelsPerCssPixel) const {
    const auto toCss = [&](int pixels) { return static_cast<int>(pixels / pixelsPerCssPixel); };
    // A little more than the strip, for glyphs that reach out of their line.
    constexpr int Overlap = 8;
    // With 2 pixels to the CSS pixel, a picture of 200 by 100 at top 300 asks for y 142, width 108
    // and height 66.
    const litehtml::position strip(0, toCss(top) - Overlap, toCss(size.width) + Overlap,
                                   toCss(size.height) + 2 * Overlap);
    return paintImage(size, [&](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
        // Comes before the scaling, because top counts pixels of the picture.
        cairo_translate(cairo, 0, -top);
        cairo_scale(cairo, pixelsPerCssPixel, pixelsPerCssPixel);
        document_->draw(reinterpret_cast<litehtml::uint_ptr>(cairo), 0, 0, &strip);
    });
}

}  // namespace engine
