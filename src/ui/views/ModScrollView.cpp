/*
 * Moves a container node behind a clipped window. One finger drags and a second turns the gesture
 * into a pinch; the touch list and the flags beside it hold that state until the last finger
 * lifts. Drags and glides go through setContentOffset(), which ends in didScroll(), the hook for
 * the delegate and for subclasses. A released drag becomes a glide on a timer, and the glide ends
 * in relocateContainer(), which brings content beyond an end back with an animation.
 */
#include "ui/views/ModScrollView.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr std::size_t MostTouches = 3;
constexpr float DragThresholdInches = 7.f / 160;
/// The share of the finger's move that counts while the content lies beyond an end.
constexpr float ResistanceFactor = 0.35f;
/// Beyond this many points past an end, a move shrinks in proportion to the overshoot.
constexpr float FreeOvershoot = 20;
constexpr float GlideDecay = 0.95f;
/// Points a frame.
constexpr float RestingSpeed = 1;
constexpr float SpringSeconds = 0.15f;

constexpr const char* GlideTimer = "glide";
constexpr const char* AnimatedScrollTimer = "animated scroll";

/// One axis of one step of a drag.
struct DragStep {
    float move = 0;
    float speed = 0;  ///< what a glide would go on with
};

// Offsets from the minimum to 0 are in range. With a minimum of -300, -320 gives 20, 15 gives 15
// and -100 gives 0.
float overshootOf(float offset, float minimum) {
    return offset < minimum ? minimum - offset : std::max(offset, 0.f);
}

// With a minimum of -300, a finger move of 40 from offset 0 would end 40 beyond, twice the free
// overshoot, so it is halved to 20. From offset 20 the same move first shrinks to 14, ends 34
// beyond and is divided by 1.7. The speed is 0 beyond an end, so that a release there does not
// glide further out.
DragStep dragAlongAxis(float offset, float minimum, float fingerMove) {
    const float move = overshootOf(offset, minimum) > 0 ? fingerMove * ResistanceFactor : fingerMove;
    const float overshoot = overshootOf(offset + move, minimum);
    return overshoot > 0 ? DragStep{move / std::max(1.f, overshoot / FreeOvershoot), 0} : DragStep{move, move};
}

/// Not std::clamp: the minimum is positive for content smaller than the view, and then it wins.
float limit(float offset, float minimum) {
    return std::max(minimum, std::min(offset, 0.f));
}

}  // namespace

ModScrollView* ModScrollView::create(Size viewSize, Node* container) {
    return engine::create<ModScrollView>(viewSize, container);
}

bool ModScrollView::init(Size viewSize, Node* container) {
    container_ = container ? container : engine::create<Layer>();
    container_->setPosition({});
    container_->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(container_);
    // Named with its class on purpose: an override such as the table's reloads its data, and a
    // subclass is not set up yet at this point.
    ModScrollView::setViewSize(viewSize);
    setTouchEnabled(true, true);
    return true;
}

void ModScrollView::addChild(Node* child) {
    // The container is the view's own child; without this test it would be added to itself.
    if (child == container_) {
        Node::addChild(child);
    } else {
        container_->addChild(child);
    }
}

void ModScrollView::removeChild(Node* child, bool cleanUp) {
    if (child == container_) {
        Node::removeChild(child, cleanUp);
    } else {
        container_->removeChild(child, cleanUp);
    }
}

void ModScrollView::removeAllChildren(bool cleanUp) {
    container_->removeAllChildren(cleanUp);
    Node::removeAllChildren(cleanUp);
}

void ModScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!clippingToBounds_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The bounding box is in the parent's space, hence the parent's transform.
    renderer.pushClip(parentToWorld.bounds(getBoundingBox()));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

Vec2 ModScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    // A view of 200 over content of 500 gives -300; content of 120 gives 80, which is above the
    // maximum of 0.
    return {getViewSize().width - content.width * container_->getScaleX(),
            getViewSize().height - content.height * container_->getScaleY()};
}

void ModScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, SpringSeconds);
        return;
    }
    const Vec2 minimum = minContainerOffset();
    // With bounce on, any offset is accepted, and bringing it back is left to relocateContainer().
    container_->setPosition(bounceable_ ? offset : Vec2{limit(offset.x, minimum.x), limit(offset.y, minimum.y)});
    didScroll();
}

void ModScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    const auto arrive = [this] {
        unschedule(AnimatedScrollTimer);
        didScroll();
    };
    container_->runAction(actions::sequence(actions::moveTo(seconds, offset), actions::call(guarded(this, arrive))));
    // The action moves the container without setContentOffset(), so this timer calls didScroll()
    // each frame on the way, until arrival or a new drag. The target is taken as given, with no
    // limit applied.
    schedule(AnimatedScrollTimer, 0, [this](float) {
        if (dragging_) {
            unschedule(AnimatedScrollTimer);
        } else {
            didScroll();
        }
    });
}

void ModScrollView::relocateContainer(bool animated) {
    const Vec2 minimum = minContainerOffset();
    Vec2 offset = getContentOffset();
    if (scrollsHorizontally()) {
        // The order differs from limit() on purpose: for small content with a minimum of 80, this
        // yields 0, the left edge, while the vertical axis yields 80, the top.
        offset.x = std::min(std::max(offset.x, minimum.x), 0.f);
    }
    if (scrollsVertically()) {
        offset.y = limit(offset.y, minimum.y);
    }
    // Content already in place causes no scroll and no call to the delegate.
    if (offset != getContentOffset()) {
        setContentOffset(offset, animated);
    }
}

void ModScrollView::didScroll() {
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void ModScrollView::setZoomScale(float scale) {
    if (scale == getZoomScale()) {
        return;
    }
    // A length other than 0 means that a pinch is under way.
    const Vec2 center = touchLength_ != 0 ? touchPoint_ : getViewSize().center();
    // The content point under the centre is remembered before scaling and moved back there
    // afterwards. With offset -100 and centre 100 it is 200; at scale 2 it would land at 300, so
    // the offset becomes -300.
    const Vec2 underCenter = container_->getNodeToParentTransform().inverted().apply(center);
    container_->setScale(std::max(minScale_, std::min(maxScale_, scale)));
    if (delegate_) {
        delegate_->scrollViewDidZoom(this);
    }
    setContentOffset(getContentOffset() + center - container_->getNodeToParentTransform().apply(underCenter));
}

void ModScrollView::setTouchEnabled(bool enabled, bool swallow) {
    removeEventListener(std::exchange(touchListener_, {}).get());
    // The removed listener will not tell of the end of a touch, so fingers that are down are
    // forgotten here.
    resetGesture();
    if (!enabled) {
        return;
    }
    TouchListener* listener = addTouchListener();
    listener->swallowsTouches = swallow;
    listener->onBegan = [this](const Touch& touch, Event& event) { return onTouchBegan(touch, event); };
    listener->onMoved = [this](const Touch& touch, Event&) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch, Event&) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch, Event&) { onTouchCancelled(touch); };
    touchListener_ = listener;
}

bool ModScrollView::onTouchBegan(const Touch& touch, Event&) {
    // Once a drag has passed its threshold, further fingers are refused, so it cannot turn into a
    // pinch.
    if (!isVisibleInTree() || touches_.size() >= MostTouches || touchMoved_ ||
        !getViewRect().contains(touch.location)) {
        return false;
    }
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch.location);
        scrollDistance_ = {};
        dragging_ = true;
    } else if (touches_.size() == 2) {
        touchPoint_ = convertToNodeSpace((touches_[0].location + touches_[1].location) / 2);
        touchLength_ = getFingerDistance();
        // A third finger is tracked but changes nothing, and zooming stops while it is down.
        dragging_ = false;
    }
    return true;
}

void ModScrollView::onTouchMoved(const Touch& touch) {
    const auto tracked = findTouch(touch);
    if (!isVisible() || tracked == touches_.end()) {
        return;
    }
    *tracked = touch;
    if (dragging_) {
        drag(convertToNodeSpace(touch.location));
    } else if (touches_.size() == 2 && touchLength_ != 0) {
        // The distance is measured inside the container, so the current scale cancels out.
        // Starting at scale 1 with fingers 100 apart, 200 gives scale 2; at that scale the same
        // fingers measure 100, and 2 * 100 / 100 stays 2.
        setZoomScale(getZoomScale() * getFingerDistance() / touchLength_);
    }
}

void ModScrollView::onTouchEnded(const Touch& touch) {
    // Scheduled before the release, which clears touchMoved_. A cancelled touch starts no glide.
    if (isVisible() && touchMoved_ && findTouch(touch) != touches_.end()) {
        schedule(GlideTimer, 0, [this](float) { deaccelerateScrolling(); });
    }
    releaseTouch(touch);
}

void ModScrollView::onTouchCancelled(const Touch& touch) {
    releaseTouch(touch);
}

std::vector<Touch>::iterator ModScrollView::findTouch(const Touch& touch) {
    return std::ranges::find(touches_, touch.id, &Touch::id);
}

void ModScrollView::releaseTouch(const Touch& touch) {
    std::erase_if(touches_, [&](const Touch& tracked) { return tracked.id == touch.id; });
    // After a pinch the finger that remains does not drag; a new drag needs all fingers lifted
    // first.
    if (touches_.empty()) {
        resetGesture();
    }
}

void ModScrollView::resetGesture() {
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    touchLength_ = 0;
}

float ModScrollView::getFingerDistance() const {
    return container_->convertToNodeSpace(touches_[0].location)
        .distance(container_->convertToNodeSpace(touches_[1].location));
}

void ModScrollView::drag(Vec2 point) {
    Vec2 move{scrollsHorizontally() ? point.x - touchPoint_.x : 0, scrollsVertically() ? point.y - touchPoint_.y : 0};
    if (!touchMoved_) {
        // At 160 dots per inch the threshold is 7, at 320 it is 14. touchPoint_ stays at the start
        // until then, so slow small moves add up.
        if (move.length() / static_cast<float>(Director::getInstance().getDpi()) < DragThresholdInches) {
            return;
        }
        // The step that arms the drag moves nothing, or the content would jump.
        move = {};
        touchMoved_ = true;
    }
    touchPoint_ = point;

    const Vec2 offset = getContentOffset();
    const DragStep across = dragAlongAxis(offset.x, minContainerOffset().x, move.x);
    const DragStep up = dragAlongAxis(offset.y, minContainerOffset().y, move.y);
    scrollDistance_ = {across.speed, up.speed};
    setContentOffset(offset + Vec2{across.move, up.move});
}

void ModScrollView::deaccelerateScrolling() {
    // A new finger has taken hold, so the glide gives way without springing back.
    if (dragging_) {
        unschedule(GlideTimer);
        return;
    }
    setContentOffset(getContentOffset() + scrollDistance_);
    // A step of 20 is followed by 19 and then 18.05, until it is no more than RestingSpeed.
    scrollDistance_ *= GlideDecay;
    if (std::max(std::abs(scrollDistance_.x), std::abs(scrollDistance_.y)) <= RestingSpeed || hasReachedEnd()) {
        unschedule(GlideTimer);
        relocateContainer(true);
    }
}

bool ModScrollView::hasReachedEnd() const {
    const Vec2 offset = getContentOffset();
    switch (direction_) {
        case Direction::Horizontal: return offset.x >= 0 || offset.x <= minContainerOffset().x;
        case Direction::Vertical: return offset.y >= 0 || offset.y <= minContainerOffset().y;
        // With two free axes, one of them at its end must not stop the other, so only the speed
        // ends the glide.
        case Direction::Both: break;
    }
    return false;
}
