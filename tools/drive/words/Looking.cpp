// The words that wait for, check and record what is on screen.

#include <algorithm>
#include <cmath>

#include "animation/AnimationSpriteNode.h"
#include "drive/Word.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/ModScrollView.h"

namespace drive {
namespace {

constexpr double DefaultPatienceSeconds = 60;
/// Points of a part that a list may hide before it counts as cut: what rounding leaves.
constexpr float CutTolerance = 1;
/// What a part placed exactly at a margin may lie short of it by rounding.
constexpr float MarginTolerance = 0.5f;

const Word until("until", [](Phone& phone, const Line& line) {
    const std::string& name = line.text(0);
    const auto isThere = [&] {
        const Screen screen;
        return screen.isReady(name) || screen.findWidget(name);
    };
    phone.await(name, isThere, line.number(1, DefaultPatienceSeconds));
});

const Word expect("expect", [](Phone&, const Line& line) {
    if (!Screen().findLabel(line.rest())) {
        throw Failure("No label shows '{}'", line.rest());
    }
});

// NAME: no text, part or enabled widget of that name is there, even one whose screen takes no input for a moment.
const Word expectNo("expect-no", [](Phone&, const Line& line) {
    const Screen screen;
    const std::string& name = line.rest();
    if (screen.findLabel(name) || std::ranges::any_of(screen.findWidgets(name), &Screen::Widget::enabled) ||
        screen.findPart(name)) {
        throw Failure("'{}' is on screen", name);
    }
});

const Word expectPart("expect-part", [](Phone&, const Line& line) {
    if (!Screen().findPart(line.text(0))) {
        throw Failure("No part '{}' is on screen", line.text(0));
    }
});

// NAME...: each names a widget, a part that holds widgets or a part within one, and every one of those widgets is in
// sight and takes no taps. A name that leads to no widget is refused, since nothing would show that it refuses a tap.
const Word expectDisabled("expect-disabled", [](Phone&, const Line& line) {
    const Screen screen;
    for (std::size_t i = 0; i < line.count(); ++i) {
        const std::string& name = line.text(i);
        std::vector<const engine::Node*> widgets;
        for (const Screen::Widget& widget : screen.findWidgets(name)) {
            widgets.push_back(widget.node);
        }
        const std::vector<engine::Node*> parts = screen.findParts(name);
        if (widgets.empty() && parts.empty()) {
            throw Failure("'{}' is not on screen", name);
        }
        for (const engine::Node* part : parts) {
            const std::vector<const engine::Node*> held = screen.widgetsOf(*part);
            if (held.empty()) {
                throw Failure("'{}' is no widget and lies in none: nothing shows whether it takes taps", name);
            }
            widgets.insert(widgets.end(), held.begin(), held.end());
        }
        for (const Screen::Widget& widget : screen.widgets()) {
            if (widget.enabled && std::ranges::find(widgets, widget.node) != widgets.end()) {
                throw Failure("'{}' takes taps: {} at ({:.0f}, {:.0f})", name, widget.name, widget.point.x,
                              widget.point.y);
            }
        }
    }
});

const ModScrollView& topmostList() {
    const Screen screen;
    if (screen.scrollViews().empty()) {
        throw Failure("No list is on screen");
    }
    return *screen.scrollViews().front();
}

/// Where on screen a script's name lies: `screen`, `room` for what the banner's band and the unsafe edges leave of it,
/// `between` for what the scene's bars at the top and the bottom leave of the room,
/// `list` for the topmost list that a finger can move, a part with its visible descendants, as "OUTER/INNER" the part
/// INNER within the part OUTER, or else a label that holds the text. `shown` is what the lists that hold a part or a
/// label leave in sight of it.
struct Place {
    engine::Rect box;
    engine::Rect shown;
};

/// Every place of that name: a name that several parts or labels have, such as each half's box on a turned screen,
/// stands for all of them.
std::vector<Place> placesOf(const std::string& name) {
    const Screen screen;
    const auto whole = [](const engine::Rect& box) { return std::vector{Place{box, box}}; };
    const auto ofNode = [](const engine::Node& node, const engine::Rect& box) {
        return Place{box, box.intersection(Screen::visibleAreaOf(node))};
    };
    if (name == "screen") {
        return whole(engine::Rect::of({}, engine::Director::getInstance().getVisibleSize()));
    }
    if (name == "room" || name == "between") {
        const BaseScene* scene = BaseScene::getRunning();
        if (!scene) {
            throw Failure("No scene runs");
        }
        return whole(name == "room" ? scene->getDrawableRect() : scene->getRoomRect());
    }
    if (name == "list") {
        return whole(topmostList().getViewRect());
    }
    std::vector<Place> places;
    for (const engine::Node* part : screen.findParts(name)) {
        places.push_back(ofNode(*part, part->getCascadeBoundingBox()));
    }
    if (places.empty()) {
        for (const engine::Label* label : screen.findLabels(name)) {
            places.push_back(ofNode(*label, label->getWorldBoundingBox()));
        }
    }
    if (places.empty()) {
        throw Failure("Nothing on screen is named '{}' or shows it", name);
    }
    return places;
}

std::string describe(const engine::Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.x, box.y, box.right(), box.top());
}

/// How far the box lies inside the other at its nearest edge; below 0 where it sticks out.
float depthInside(const engine::Rect& box, const engine::Rect& outer) {
    return std::min({box.x - outer.x, outer.right() - box.right(), box.y - outer.y, outer.top() - box.top()});
}

// INNER OUTER [MARGIN]: every INNER lies within an OUTER and at least MARGIN points (0) from each of its edges, and no
// list that holds it cuts it.
const Word expectInside("expect-inside", [](Phone&, const Line& line) {
    const std::vector<Place> outers = placesOf(line.text(1));
    std::vector<Place> inners = placesOf(line.text(0));
    const auto isCut = [](const Place& place) {
        return place.shown.width < place.box.width - CutTolerance ||
               place.shown.height < place.box.height - CutTolerance;
    };
    // Where a carousel shows its neighbours' edges, those in full view are the ones meant; a cut one counts, and
    // fails, only when none is in full view.
    if (std::ranges::all_of(inners, isCut)) {
        inners.resize(1);
    } else {
        std::erase_if(inners, isCut);
    }
    for (const Place& inner : inners) {
        const engine::Rect& box = inner.box;
        if (isCut(inner)) {
            throw Failure("{} at {} is cut by the screen's edge or a list that holds it, which shows {}", line.text(0),
                          describe(box), describe(inner.shown));
        }
        const Place& outer =
            *std::ranges::max_element(outers, {}, [&](const Place& place) { return depthInside(box, place.box); });
        if (const float closest = depthInside(box, outer.box); closest + MarginTolerance < line.number(2, 0)) {
            throw Failure("{} lies at {}, {:.0f} points inside {} at {}", line.text(0), describe(box), closest,
                          line.text(1), describe(outer.box));
        }
    }
});

// A B: no A overlaps a B.
// A B...: no A overlaps any of the others, as a picture and every slot of a log.
const Word expectApart("expect-apart", [](Phone&, const Line& line) {
    const std::vector<Place> firsts = placesOf(line.text(0));
    for (std::size_t index = 1; index == 1 || index < line.count(); ++index) {
        for (const Place& other : placesOf(line.text(index))) {
            for (const Place& first : firsts) {
                if (!first.box.intersection(other.box).isEmpty()) {
                    throw Failure("{} at {} overlaps {} at {}", line.text(0), describe(first.box), line.text(index),
                                  describe(other.box));
                }
            }
        }
    }
});

const Word expectScrolled("expect-scrolled", [](Phone&, const Line& line) {
    const float distance = std::round(topmostList().getContentOffset().y - topmostList().minContainerOffset().y);
    if (!line.isInRange(0, distance)) {
        throw Failure("The list is {} points from its top", distance);
    }
});

const Word expectCells("expect-cells", [](Phone&, const Line& line) {
    const auto count = static_cast<double>(topmostList().getContainer()->getChildren().size());
    if (!line.isInRange(0, count)) {
        throw Failure("The list holds {} cells", count);
    }
});

const Word expectOpened("expect-opened", [](Phone& phone, const Line& line) {
    const auto& opened = phone.services().browser->opened;
    if (opened.empty() || opened.back().find(line.text(0)) == std::string::npos) {
        throw Failure("The browser has not just opened '{}'", line.text(0));
    }
});

const Word expectSize("expect-size", [](Phone&, const Line& line) {
    const auto [width, height] = engine::Director::getInstance().getVisibleSize();
    if (parseSize(line.text(0)) != engine::PixelSize{int(width), int(height)}) {
        throw Failure("The screen is {}x{}", width, height);
    }
});

/// How far, as a share of itself, a step of a script may lie from a whole number of frames: 0.033 s is two frames of
/// 1/60 s to within 1%.
constexpr double FrameTolerance = 0.012;

// STEP SPAN LINE: the line now and every STEP seconds after it until SPAN seconds have passed, as looks over the whole
// of a looping animation. STEP is a whole number of frames, since a shorter or uneven one would look at the same frame
// twice, or at other frames than it says. The time that a failure names is measured, since LINE may itself run frames;
// a LINE that outlasts a STEP is refused, as it would leave frames between the looks unseen.
const Word every("every", [](Phone& phone, const Line& line) {
    const double step = line.fraction(0);
    const double span = line.number(1);
    const Line repeated = line.from(2);
    if (step <= 0 || span < 0) {
        throw Failure("'every' takes a step above 0 and a span of at least 0");
    }
    const double frame = phone.frameSeconds();
    const double stepFrames = std::round(step / frame);
    if (stepFrames < 1 || std::abs(step / frame - stepFrames) > FrameTolerance * step / frame) {
        throw Failure("'every' steps by whole frames of {}/{} s: {} s is {}", phone.ticksPerFrame(),
                      Phone::FramesPerSecond, step,
                      step < frame ? "shorter than a frame" : "not a whole number of frames");
    }
    const double stepSeconds = stepFrames * frame;
    // A span that the steps divide, such as 1 by 0.1, ends on a look in spite of rounding.
    const double steps = std::floor(span / stepSeconds + FrameTolerance / stepFrames);
    if (steps >= INT32_MAX) {
        throw Failure("'every' would look {:.0f} times, more than it can count", steps + 1);
    }
    const double start = phone.gameSeconds();
    for (int done = 0;; ++done) {
        try {
            Word::run(phone, repeated);
        } catch (const Failure& failure) {
            throw Failure("After {:.3f} s of game time: {}", phone.gameSeconds() - start, failure.what());
        }
        if (done == static_cast<int>(steps)) {
            return;
        }
        const double untilNext = start + (done + 1) * stepSeconds - phone.gameSeconds();
        if (untilNext < -frame / 2) {
            throw Failure("'every' cannot look every {} s: '{}' ran for {:.3f} s of game time", line.text(0),
                          repeated.rest().empty() ? repeated.word() : repeated.word() + " " + repeated.rest(),
                          phone.gameSeconds() - start - done * stepSeconds);
        }
        phone.wait(untilNext);
    }
});

const Word shot("shot", [](Phone& phone, const Line& line) { phone.saveScreenshot(line.text(0)); });

const Word state("state", [](Phone&, const Line&) {
    fmt::print("{}\n", Screen().toJson());
    std::fflush(stdout);
});

}  // namespace
}  // namespace drive
