// The word that plays the tutorials as a new player would.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ranges>

#include "animation/AnimationSpriteNode.h"
#include "drive/Word.h"
#include "engine/base/Clock.h"
#include "rules/inventory/Inventory.h"
#include "scene/plant/PlantScene.h"
#include "ui/banners/BannerNotification.h"
#include "ui/dialogs/Finger.h"
#include "ui/messages/MessageDialog.h"

using namespace engine;

namespace drive {
namespace {

constexpr double GlanceSeconds = 0.5;
constexpr double QuietSeconds = 3;
constexpr double LongestSeconds = 180;
/// How far from the middle of the hand's ring a fingertip may land and still be on what the hand points at. A pressed
/// button shrinks by a tenth, and a throbbing one swells and shrinks, so a ring near an edge fails a player.
constexpr float SlipPoints = 10;

double secondsSince(Clock::TimePoint time) {
    return std::chrono::duration<double>(Clock::now() - time).count();
}

/// Null when it points at nothing, or at something that a dialog covers.
const Finger* findFinger(const Screen& screen) {
    const auto fingers = screen.visible<Finger>();
    return !fingers.empty() && screen.isUncovered(*fingers[0]) ? fingers[0] : nullptr;
}

/// The widgets that a touch can reach, topmost first.
std::vector<const AnimationSpriteNode*> findWidgetNodes(const Screen& screen) {
    std::vector<const AnimationSpriteNode*> found;
    for (const AnimationSpriteNode* node : screen.visible<AnimationSpriteNode>()) {
        if (Screen::isWidget(*node) && screen.isUncovered(*node)) {
            found.push_back(node);
        }
    }
    return found;
}

bool holds(const Node& outer, const Node& inner) {
    for (const Node* node = &inner; node; node = node->getParent()) {
        if (node == &outer) {
            return true;
        }
    }
    return false;
}

/// What a hand points at and where a touch reaches it, in world coordinates.
struct Pointee {
    std::string name;
    std::function<bool(Vec2)> isHit;
    Rect bounds;
    const AnimationSpriteNode* widget = nullptr;  ///< null for a list row or another node that is no widget
};

/// What the hand pointed at last, for the word's last word when the tutorial never ends.
struct LastPointing {
    std::string what;
    Vec2 ring;
    Clock::TimePoint when;
};

Pointee pointeeOf(const AnimationSpriteNode& widget, const std::vector<const AnimationSpriteNode*>& widgets) {
    Rect bounds;
    for (const auto& part : widget.getTouchableParts()) {
        bounds = bounds.merged(part.worldBounds);
    }
    // The touch goes to the topmost widget that it hits, which must be this one.
    const auto isHit = [&widget, widgets](Vec2 point) {
        const auto hit = std::ranges::find_if(widgets, [&](const auto* other) {
            return other->isHit(point.x, point.y) && Screen::visibleAreaOf(*other).contains(point);
        });
        return hit != widgets.end() && *hit == &widget;
    };
    return {AnimationSpriteNode::findPartName(widget), isHit, bounds, &widget};
}

/// A hand means the widget that carries it or, for one that stands beside what it points at so as not to throb or
/// scroll apart from it, the widget or list row under the spot that it is turned towards.
std::optional<Pointee> findPointee(const Screen& screen, const Finger& finger) {
    const std::vector<const AnimationSpriteNode*> widgets = findWidgetNodes(screen);
    const auto carrier = std::ranges::find_if(widgets, [&](const auto* widget) { return holds(*widget, finger); });
    if (carrier != widgets.end()) {
        return pointeeOf(**carrier, widgets);
    }
    const Vec2 anchor = finger.convertToWorldSpace({});
    const auto under =
        std::ranges::find_if(widgets, [&](const auto* widget) { return widget->isHit(anchor.x, anchor.y); });
    if (under != widgets.end()) {
        return pointeeOf(**under, widgets);
    }
    const Node* parent = finger.getParent();
    if (!parent) {
        return std::nullopt;
    }
    for (const auto& sibling : parent->getChildren() | std::views::reverse) {
        const Rect bounds = sibling->getShownBoundingBox().intersection(Screen::visibleAreaOf(*sibling));
        if (sibling != &finger && sibling->isVisible() && bounds.contains(anchor)) {
            return Pointee{Screen::classOf(*sibling), [bounds](Vec2 point) { return bounds.contains(point); }, bounds};
        }
    }
    return std::nullopt;
}

/// Whether the widget is enabled: a disabled one only keeps the touch from what lies below. A scene that takes no
/// input for a moment is waited out by the next glance instead.
bool takesTaps(const Screen& screen, const AnimationSpriteNode& widget) {
    return std::ranges::any_of(screen.widgets(),
                               [&](const Screen::Widget& noted) { return noted.node == &widget && noted.enabled; });
}

/// A player taps the middle of the hand's ring: it must fall on what the hand points at, on nothing above that, and on
/// something that heeds the tap, or the lesson waits for ever.
void checkAim(const Screen& screen, const Finger& finger, std::optional<LastPointing>& last) {
    const Vec2 ring = finger.getTouchPoint();
    const std::optional<Pointee> pointee = findPointee(screen, finger);
    last = LastPointing{pointee ? pointee->name : "nothing that can be touched", ring, Clock::now()};
    if (!pointee) {
        throw Failure("The finger points at nothing that can be touched; its ring is at ({:.0f}, {:.0f})", ring.x,
                      ring.y);
    }
    if (pointee->widget && !takesTaps(screen, *pointee->widget)) {
        throw Failure("The finger points at {}, which takes no taps; its ring is at ({:.0f}, {:.0f})", pointee->name,
                      ring.x, ring.y);
    }
    const float slip = SlipPoints * BaseScene::getUiScale();
    const std::array<Vec2, 5> spots{ring, ring + Vec2{slip, 0}, ring - Vec2{slip, 0}, ring + Vec2{0, slip},
                                    ring - Vec2{0, slip}};
    if (!std::ranges::all_of(spots, pointee->isHit)) {
        const Rect& box = pointee->bounds;
        throw Failure(
            "The finger's ring at ({:.0f}, {:.0f}) is off {}, which it points at, from ({:.0f}, {:.0f}) to "
            "({:.0f}, {:.0f})",
            ring.x, ring.y, pointee->name, box.x, box.y, box.right(), box.top());
    }
}

void obey(Phone& phone, const Screen& screen, const Finger& finger, std::optional<LastPointing>& last) {
    switch (finger.getFingerType()) {
        case Finger::Type::Harvest:
            last = LastPointing{"the logs, for a sweep", finger.getTouchPoint(), Clock::now()};
            Word::run(phone, "sweep");
            break;
        case Finger::Type::TapMold:
            last = LastPointing{"a mold", finger.getTouchPoint(), Clock::now()};
            phone.tap(finger.getTouchPoint());
            break;
        case Finger::Type::Point: checkAim(screen, finger, last); [[fallthrough]];
        default: phone.tap(finger.getTouchPoint());
    }
}

/// Turns a message's page or agrees to it, and leaves any other window.
void dismiss(Phone& phone, const Screen& screen, const DialogBase& dialog) {
    const bool isMessage = dynamic_cast<const MessageDialog*>(&dialog) != nullptr;
    if (const auto button = screen.findWidget(isMessage ? DialogBase::OkButtonName : DialogBase::CancelButtonName)) {
        phone.tap(button->point);
    } else if (isMessage) {
        phone.tap(BaseScene::getFullScreenCenter());
    } else {
        phone.pressBack();
    }
}

/// Does the one thing that the screen asks for; false when it is at rest and asks for nothing.
bool respond(Phone& phone, std::optional<LastPointing>& last) {
    const Screen screen;
    const DialogBase* dialog = screen.topDialog();
    const bool isOpen = !screen.dialogs().empty();
    const bool passesByItself = !dialog || !dialog->isWaiting() || dynamic_cast<const BannerNotification*>(dialog);
    if (!BaseScene::getRunning() || (isOpen && passesByItself)) {
        return true;
    }
    if (const Finger* finger = findFinger(screen)) {
        obey(phone, screen, *finger, last);
        return true;
    }
    if (isOpen) {
        dismiss(phone, screen, *dialog);
    }
    return isOpen;
}

const Word follow("follow", [](Phone& phone, const Line& line) {
    const Clock::TimePoint start = Clock::now();
    Clock::TimePoint lastAsked = start;
    std::optional<LastPointing> last;
    while (line.count() == 0 || secondsSince(start) < line.number(0)) {
        if (secondsSince(start) > LongestSeconds) {
            throw Failure("The tutorial is not over after {} s; {}", LongestSeconds,
                          last ? fmt::format("the finger last pointed at {} {:.0f} s ago, its ring at ({:.0f}, {:.0f})",
                                             last->what, secondsSince(last->when), last->ring.x, last->ring.y)
                               : "no finger has pointed at anything");
        }
        phone.wait(GlanceSeconds);
        if (respond(phone, last)) {
            lastAsked = Clock::now();
        } else if (secondsSince(lastAsked) < QuietSeconds) {
            continue;
        } else if (!PlantScene::getRunning()) {
            phone.pressBack();
        } else if (Inventory::getInstance().getSystemFlag(SystemFlag::TutorialFinished)) {
            return;
        }
    }
});

}  // namespace
}  // namespace drive
