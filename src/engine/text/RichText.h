#pragma once

#include <functional>

#include "engine/text/Label.h"
#include "engine/text/Markup.h"

namespace engine {

/// A label whose text is markup (see Markup) and whose links can be tapped. Its content size is its box.
class RichText : public Label {
public:
    /// Colours as `parseColor` reads them.
    struct Defaults {
        float fontSize = 24;
        std::string fontColor = "#000000";
        std::string linkColor = "#0000ff";
    };
    using LinkHandler = std::function<void(const std::string& target)>;

    /// Malformed markup is a content fault, and is shown as it stands.
    static RichText* create(const std::string& markup, const Defaults& defaults, Size box,
                            TextHAlignment alignment = TextHAlignment::Left, LinkHandler onOpenLink = {});

    bool init(const std::string& markup, const Defaults& defaults, Size box, TextHAlignment alignment,
              LinkHandler onOpenLink);

private:
    void listenToTaps();
    const Markup::Link* findLinkAt(Vec2 world) const;

    std::vector<Markup::Link> links_;
    LinkHandler onOpenLink_;
};

}  // namespace engine
