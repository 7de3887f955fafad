/*
 * Shows parsed markup as a label and turns taps on its links into calls of the handler. init()
 * parses the text, hands the styled string to the label and keeps the link ranges. The touch
 * callbacks then look up the byte under a finger in those ranges, so links_ and the label's string
 * must belong together.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

RichText* RichText::create(const std::string& markup, const Defaults& defaults, Size box, TextHAlignment alignment,
                           LinkHandler onOpenLink) {
    return engine::create<RichText>(markup, defaults, box, alignment, std::move(onOpenLink));
}

bool RichText::init(const std::string& markup, const Defaults& defaults, Size box, TextHAlignment alignment,
                    LinkHandler onOpenLink) {
    if (!Label::init("", GameFont, defaults.fontSize, box, alignment)) {
        return false;
    }
    const Color3 fontColor = parseColor(defaults.fontColor).value_or(Color3::Black);
    auto parsed = Markup::parse(markup, parseColor(defaults.linkColor).value_or(fontColor));
    if (!parsed) {
        log::contentFault("Malformed markup: {}", markup);
        parsed = Markup{markup};
    }
    // Put in front so that the colours of the markup's own spans lie over it.
    parsed->spans.insert(parsed->spans.begin(), {.end = parsed->text.size(), .color = fontColor});
    setString(parsed->text, std::move(parsed->spans));
    links_ = std::move(parsed->links);
    onOpenLink_ = std::move(onOpenLink);
    listenToTaps();
    return true;
}

void RichText::listenToTaps() {
    TouchListener* listener = addTouchListener();
    listener->swallowsTouches = true;
    listener->onBegan = [this](const Touch& touch, Event&) { return isVisibleInTree() && findLinkAt(touch.location); };
    listener->onEnded = guarded(this, [this](const Touch& touch, Event&) {
        const Markup::Link* link = findLinkAt(touch.location);
        // Both look-ups point into links_, so equal pointers mean the same link, even where two
        // links share a target.
        if (link && link == findLinkAt(touch.startLocation) && onOpenLink_) {
            onOpenLink_(link->target);
        }
    });
}

const Markup::Link* RichText::findLinkAt(Vec2 world) const {
    const auto byte = findByteAt(convertToNodeSpace(world));
    // The end is exclusive: a link from 3 to 7 is hit at byte 6 but not at 7. With nested links
    // the outer one wins, as it was opened first.
    const auto link = std::ranges::find_if(links_, [&](const Markup::Link& candidate) {
        return byte && *byte >= candidate.begin && *byte < candidate.end;
    });
    return link != links_.end() ? &*link : nullptr;
}

}  // namespace engine
