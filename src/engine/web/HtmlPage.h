#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

namespace litehtml {
class document;
}

namespace engine {

class HtmlPainter;

/// An HTML page laid out for one viewport. It runs no scripts. Lengths are CSS pixels from the top-left corner.
class HtmlPage {
public:
    /// `resources` holds the bodies of pictures and style sheets by their absolute address.
    HtmlPage(const std::string& url, const std::string& html, std::map<std::string, std::string> resources,
             PixelSize viewport);
    ~HtmlPage();

    int getHeight() const;
    /// What the page refers to and was not given.
    const std::set<std::string>& getWantedUrls() const;
    /// The absolute address of the link at that point, or empty.
    std::string findLinkAt(Vec2 point) const;
    std::string getText() const;

    /// The strip of the page that begins `top` pixels of the picture below its top.
    Image paint(PixelSize size, int top, float pixelsPerCssPixel) const;

private:
    std::unique_ptr<HtmlPainter> painter_;
    std::shared_ptr<litehtml::document> document_;  ///< calls the painter until it is destroyed
};

}  // namespace engine
