/*
 * Records what is on screen at one moment and answers searches over that record. The constructor
 * walks the overlay and then the running scene from the topmost node down, and the lists of
 * visible nodes, widgets and scroll views are filled in that order. Once the walk has passed
 * something that takes every touch, widgets and scroll views further down are left out, while
 * visible nodes are still listed. The find methods filter these lists by name, class or text, and
 * takesInput() asks the dialog or scene about its state at the time of the call.
 */
#include "drive/Screen.h"

#include <filesystem>
#include <ranges>

#include <boost/core/demangle.hpp>
#include <picojson.h>

#include "animation/AnimationSpriteNode.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "drive/Failure.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "foundation/events/EventQueue.h"
#include "library/museum/MuseumScene.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/ModScrollView.h"
#include "ui/web/NowLoading.h"
#include "ui/widgets/AnimUi.h"
#include "ui/widgets/WidgetListener.h"

using namespace engine;

namespace drive {
namespace {

// A dialog answers for itself whether it swallows touches, and a NowLoading takes them without
// being asked. Any other node lets them through to what lies below.
bool takesEveryTouch(const Node& node) {
    const auto* dialog = dynamic_cast<const DialogBase*>(&node);
    return dialog ? dialog->swallowTouches() : dynamic_cast<const NowLoading*>(&node) != nullptr;
}

/// Whether the node lies among the descendants of `within`, or anywhere without it.
bool isWithin(const Node& node, const Node* within) {
    if (!within) {
        return true;
    }
    // The walk begins at the parent, so a node is not within itself. Callers that want the node
    // too compare it first, as takesInput() and widgetsOf() do.
    for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        if (parent == within) {
            return true;
        }
    }
    return false;
}

/// An empty name would match every node that is no part, so that a check that something is absent could pass on a
/// name that it cannot read.
void checkPartName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) {
        throw Failure("'{}' names no part: write OUTER/INNER for the part INNER within OUTER", name);
    }
}

/// The name of the file that a layout shows, such as "ui_menu"; empty for a node that is no layout.
std::string layoutNameOf(const Node& node) {
    const auto* layout = dynamic_cast<const AnimationSpriteNode*>(&node);
    // Folder and extension are dropped, so a path such as "layouts/ui_menu.dat" gives "ui_menu".
    return layout ? std::filesystem::path(layout->getPlayer().getPath()).stem().string() : std::string();
}

/// Whether the running scene heeds a touch or a key while nothing is open over it. Between two queued dialogs the
/// growing scene takes no commands yet, and the museum takes none while it opens or shows a reveal.
bool sceneTakesInput() {
    if (PlantScene::getRunning()) {
        return EventQueue::getInstance().isIdle();
    }
    const auto* museum = dynamic_cast<const MuseumScene*>(BaseScene::getRunning());
    // A scene that is neither of the two, or no scene at all, holds nothing back.
    return !museum || museum->isInputEnable();
}

// Rounds first, as picojson writes a whole double without a fraction: 12.6 comes out as 13.
picojson::value toNumber(double number) {
    return picojson::value(std::round(number));
}

}  // namespace

Screen::Screen() {
    Director& director = Director::getInstance();
    // The overlay lies over the scene and must be surveyed first: what takes every touch there has
    // to set covered_ before the scene's widgets are looked at.
    survey(director.getOverlay(), true);
    if (Scene* scene = director.getRunningScene()) {
        survey(*scene, true);
    }
    if (const BaseScene* scene = BaseScene::getRunning()) {
        // Everything on the modal layer is kept, DialogBase or not, and the last entry is the
        // topmost.
        const auto& open = scene->getModalLayer().getChildren();
        dialogs_.assign(open.begin(), open.end());
    }
}

// Visits nodes in the reverse of drawing order: the last child first, children with a local
// z-order of 0 or more before the node itself, those below 0 after it. Children at -1, 0 and 5
// give the sequence 5, 0, node, -1. This relies on getChildren() being sorted by z-order.
void Screen::survey(Node& node, bool shown) {
    // Hidden nodes count as well, and so do their descendants, because the walk goes on into them
    // with shown set to false.
    ++nodeCount_;
    shown = shown && node.isVisible();
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        survey(**child, shown);
    }
    if (shown) {
        visible_.push_back(&node);
        noteWidgets(node);
        if (auto* view = dynamic_cast<ModScrollView*>(&node); view && view->isTouchEnabled() && !covered_) {
            scrollViews_.push_back(view);
        }
    }
    // Set only after the node and the children in front of it are noted, so that a dialog does not
    // cover its own contents. What the walk reaches later lies beneath, and the flag stays set for
    // the rest of the survey.
    covered_ = covered_ || (!node.getEventListeners().empty() && takesEveryTouch(node));
    for (; child != children.rend(); ++child) {
        survey(**child, shown);
    }
}

// Adds an entry for each widget that listens on this node, unless something above takes the
// touches or no point of the widget can be touched. The calls must come topmost first, since
// findTouchPoint() reads the widgets_ gathered so far.
void Screen::noteWidgets(const Node& node) {
    for (const EventListener* listener : node.getEventListeners()) {
        const auto* widgetListener = dynamic_cast<const WidgetListener*>(listener);
        if (covered_ || !widgetListener || !widgetListener->getWidget().getNode()) {
            continue;
        }
        const AnimUi& widget = widgetListener->getWidget();
        if (const auto point = findTouchPoint(*widget.getNode())) {
            widgets_.push_back({widget.name, *point, widget.enabled, widget.getNode()});
        }
    }
}

std::optional<Vec2> Screen::findTouchPoint(const AnimationSpriteNode& widget) const {
    using TouchablePart = AnimationSpriteNode::TouchablePart;
    const std::vector<TouchablePart> parts = widget.getTouchableParts();
    // A tray that folds out of a widget holds other widgets, and the middle of widget and tray falls on one of them:
    // the widget's face is what none of the widgets within it covers. They are topmost, so noted already.
    std::vector<Rect> covered;
    for (const Widget& above : widgets_) {
        // A widget of one part has no tray to tell from its face, so the widgets within it are not
        // held against it.
        if (parts.size() > 1 && isWithin(*above.node, &widget)) {
            for (const TouchablePart& part : above.node->getTouchableParts()) {
                covered.push_back(part.worldBounds);
            }
        }
    }
    const auto isFace = [&](const TouchablePart& part) {
        return std::ranges::none_of(covered,
                                    [&](const Rect& box) { return !box.intersection(part.worldBounds).isEmpty(); });
    };
    // When the inner widgets cover every part there is no face left, and then all parts are
    // considered instead of none.
    const bool hasFace = std::ranges::any_of(parts, isFace);
    // The middle of what can be seen of the face or, when that is a gap, of one of its pieces.
    const Rect visibleArea = visibleAreaOf(widget);
    Rect whole;
    std::optional<Vec2> piece;
    for (const TouchablePart& part : parts) {
        if (const Rect seen = part.worldBounds.intersection(visibleArea);
            !seen.isEmpty() && (!hasFace || isFace(part))) {
            whole = whole.merged(seen);
            piece = seen.center();
        }
    }
    // With pieces from x 0 to 10 and from 30 to 40, the middle of the whole is 20. If isHit()
    // finds a gap there, the touch goes to the middle of the last piece seen, 35. When no piece
    // can be seen the result is empty, and the widget is not listed.
    return piece && widget.isHit(whole.center().x, whole.center().y) ? whole.center() : piece;
}

std::string Screen::classOf(const Node& node) {
    const std::string name = boost::core::demangle(typeid(node).name());
    // "engine::Label" becomes "Label". A name without a colon stays whole, because npos + 1 wraps
    // round to 0.
    return name.substr(name.rfind(':') + 1);
}

Rect Screen::visibleAreaOf(const Node& node) {
    // Starts from the whole screen and shrinks with each clipping scroll view on the way up. The
    // walk begins at the parent, so a scroll view does not clip itself. The area is empty when
    // those views share no common ground.
    Rect area = BaseScene::getScreenRect();
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* view = dynamic_cast<const ModScrollView*>(above); view && view->isClippingToBounds()) {
            area = area.intersection(view->getViewRect());
        }
    }
    return area;
}

Vec2 Screen::centerOf(const Node& node) {
    const Rect box = node.getWorldBoundingBox();
    const Rect shown = box.intersection(visibleAreaOf(node));
    // A box wholly out of view keeps its own middle, which then lies outside the visible area.
    // That is how findParts() tells that such a part is not to be seen.
    return (shown.isEmpty() ? box : shown).center();
}

bool Screen::isUncovered(const Node& node) const {
    if (dialogs_.empty()) {
        return true;
    }
    // Only the topmost entry counts: a node in a dialog that has another one over it is covered,
    // wherever the upper one stands. The node may also be the topmost entry itself.
    for (const Node* inside = &node; inside; inside = inside->getParent()) {
        if (inside == dialogs_.back()) {
            return true;
        }
    }
    return false;
}

std::string Screen::sceneClass() const {
    const Scene* scene = Director::getInstance().getRunningScene();
    return scene ? classOf(*scene) : "";
}

DialogBase* Screen::topDialog() const {
    return dialogs_.empty() ? nullptr : dynamic_cast<DialogBase*>(dialogs_.back());
}

bool Screen::takesInput(const Node& node) const {
    // The dialogs are searched before the scene, so that a node in a dialog is judged by that
    // dialog alone. Whether something else lies over the node is not considered here;
    // isUncovered() tells that.
    for (auto open = dialogs_.rbegin(); open != dialogs_.rend(); ++open) {
        if (*open == &node || isWithin(node, *open)) {
            const auto* dialog = dynamic_cast<const DialogBase*>(*open);
            // An entry that is no DialogBase has no opening or closing state to wait for, so it
            // counts as ready at once.
            return !dialog || (dialog->isWaiting() && !dialog->isCloseRequested());
        }
    }
    const Scene* scene = Director::getInstance().getRunningScene();
    // A node outside the scene is not held back by the scene's state.
    return !scene || (&node != scene && !isWithin(node, scene)) || sceneTakesInput();
}

bool Screen::isReady(const std::string& className) const {
    // An open dialog hides the scene from this question, so the scene's class is not ready while
    // anything lies on the modal layer. The class has to match exactly: an object of a derived
    // class goes by its own name.
    const Node* front = dialogs_.empty() ? Director::getInstance().getRunningScene() : dialogs_.back();
    return front && classOf(*front) == className && takesInput(*front);
}

std::optional<Screen::Widget> Screen::findWidget(const std::string& name) const {
    const std::vector<Widget> found = findWidgets(name);
    // The enabled flag dates from the survey, while takesInput() asks the dialog or scene now.
    const auto touchable =
        std::ranges::find_if(found, [&](const Widget& w) { return w.enabled && takesInput(*w.node); });
    return touchable == found.end() ? std::nullopt : std::optional(*touchable);
}

std::vector<Screen::Widget> Screen::findWidgets(const std::string& name) const {
    checkPartName(name);
    const std::size_t slash = name.rfind('/');
    // "A/B/C" looks for the parts "A/B" and then for widgets named C within any of them. Without a
    // slash the single null outer makes isWithin() accept every place, and the inner name is the
    // whole name. When the outer part is not found the list is empty, and so is the result.
    const std::vector<Node*> outers =
        slash == std::string::npos ? std::vector<Node*>{nullptr} : findParts(name.substr(0, slash));
    const std::string inner = name.substr(slash + 1);
    std::vector<Widget> found;
    std::ranges::copy_if(widgets_, std::back_inserter(found), [&](const Widget& widget) {
        return widget.name == inner &&
               std::ranges::any_of(outers, [&](const Node* outer) { return isWithin(*widget.node, outer); });
    });
    return found;
}

bool Screen::isWidget(const Node& node) {
    return std::ranges::any_of(node.getEventListeners(), [](const EventListener* listener) {
        return dynamic_cast<const WidgetListener*>(listener) != nullptr;
    });
}

std::vector<const Node*> Screen::widgetsOf(const Node& part) const {
    std::vector<const Node*> found;
    // This goes through visible_ and not widgets_, because widgets under a dialog are missing from
    // the latter.
    for (const Node* node : visible_) {
        if (isWidget(*node) && (node == &part || isWithin(*node, &part))) {
            found.push_back(node);
        }
    }
    if (found.empty()) {
        // A part such as the caption of a button holds no widget itself, so the nearest one above
        // it stands in. The loop ends at the first.
        for (const Node* above = part.getParent(); above && found.empty(); above = above->getParent()) {
            if (isWidget(*above)) {
                found.push_back(above);
            }
        }
    }
    return found;
}

std::vector<Label*> Screen::labels() const {
    std::vector<Label*> labels = visible<Label>();
    // A visible node may still show no text: it may be empty, fully transparent, or scrolled out
    // of its view.
    std::erase_if(labels, [](const Label* label) {
        return label->getString().empty() || label->getDisplayedOpacity() == 0 ||
               label->getWorldBoundingBox().intersection(visibleAreaOf(*label)).isEmpty();
    });
    return labels;
}

std::vector<Label*> Screen::findLabels(const std::string& piece) const {
    std::vector<Label*> found = labels();
    std::erase_if(found, [&](const Label* label) {
        // Where a text breaks its lines is no concern of a script.
        std::string text = label->getString();
        std::ranges::replace(text, '\n', ' ');
        return text.find(piece) == std::string::npos;
    });
    return found;
}

Label* Screen::findLabel(const std::string& piece) const {
    const std::vector<Label*> found = findLabels(piece);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Screen::findParts(const std::string& name) const {
    checkPartName(name);
    // Each piece is looked for within every part that the pieces before it name, not only the first of them.
    std::vector<Node*> outers{nullptr};
    for (const auto piece : std::views::split(name, '/')) {
        const std::string part(piece.begin(), piece.end());
        const auto matches = [&](const Node* node) {
            // A piece may be a part's name, a class or a layout's file name. The middle of what
            // shows must also lie in the visible area, which drops parts that are scrolled away.
            return (AnimationSpriteNode::findPartName(*node) == part || classOf(*node) == part ||
                    layoutNameOf(*node) == part) &&
                   visibleAreaOf(*node).contains(centerOf(*node)) &&
                   std::ranges::any_of(outers, [&](const Node* outer) { return isWithin(*node, outer); });
        };
        std::vector<Node*> found;
        std::ranges::copy_if(visible_, std::back_inserter(found), matches);
        // For "A/B" the first pass keeps every A and the second every B within one of those. Once
        // a piece matches nothing, outers is empty and the later pieces find nothing either.
        outers = std::move(found);
    }
    // Where a carousel shows its neighbours' edges, the part in full view is the one meant.
    std::ranges::stable_partition(outers, [](const Node* node) {
        // A box 100 wide with 20 beyond the edge shows only 80, so its sizes differ and it goes
        // behind those in full view. The partition is stable, which keeps each group topmost
        // first.
        const Rect box = node->getWorldBoundingBox();
        return box.intersection(visibleAreaOf(*node)).size() == box.size();
    });
    return outers;
}

Node* Screen::findPart(const std::string& name) const {
    const std::vector<Node*> parts = findParts(name);
    return parts.empty() ? nullptr : parts.front();
}

std::string Screen::toJson() const {
    using picojson::value;
    picojson::array dialogs;
    for (const Node* dialog : dialogs_) {
        dialogs.emplace_back(classOf(*dialog));
    }
    picojson::array widgets;
    for (const auto& [name, point, enabled, node] : widgets_) {
        widgets.emplace_back(picojson::object{
            {"name", value(name)}, {"x", toNumber(point.x)}, {"y", toNumber(point.y)}, {"enabled", value(enabled)}});
    }
    picojson::array texts;
    for (const Label* label : labels()) {
        texts.emplace_back(label->getString());
    }
    RenderTexture frame(BaseScene::getScreenRect());
    // The scene is drawn into a texture to count its draw calls, so this must come before the
    // count is read below.
    Director::getInstance().drawScene(frame.getRenderer());
    return value(picojson::object{
                     {"scene", value(sceneClass())},
                     {"dialogs", value(dialogs)},
                     {"widgets", value(widgets)},
                     {"texts", value(texts)},
                     {"nodes", toNumber(nodeCount_)},
                     {"drawCalls", toNumber(frame.getRenderer().getDrawCallCount())},
                     {"textureBytes", toNumber(Texture::getTotalBytes())},
                 })
        .serialize();
}

}  // namespace drive
