#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ModScrollView;

/// What a scroll view tells its owner: every change of the offset and of the zoom.
class ModScrollViewDelegate {
public:
    virtual ~ModScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ModScrollView*) {}
    virtual void scrollViewDidZoom(ModScrollView*) {}
};

/// A window onto a larger node, the container, which the player drags, flings and pinches. Children that are added to
/// the view go into the container, and fade with the view.
///
/// The offset is the container's position: a vertical view shows its top at the minimum and its bottom at 0.
class ModScrollView : public engine::Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static constexpr engine::Size DefaultViewSize{200, 200};

    /// Without a container it makes its own.
    static ModScrollView* create(engine::Size viewSize = DefaultViewSize, engine::Node* container = nullptr);
    bool init(engine::Size viewSize, engine::Node* container);

    /// Not owned; may be null.
    void setDelegate(ModScrollViewDelegate* delegate) { delegate_ = delegate; }
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// Whether the content can be pulled beyond its ends; on at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    /// Lets go of any finger that is down.
    void setTouchEnabled(bool enabled, bool swallow);
    bool isTouchEnabled() const { return touchListener_.get() != nullptr; }
    bool isDragging() const { return dragging_; }

    engine::Node* getContainer() const { return container_; }
    /// The content size is the container's; the view's own is the view size.
    engine::Size getContentSize() const override { return container_->getContentSize(); }
    void setContentSize(engine::Size size) override { container_->setContentSize(size); }
    engine::Size getViewSize() const { return Node::getContentSize(); }
    virtual void setViewSize(engine::Size size) { Node::setContentSize(size); }
    /// In world space.
    engine::Rect getViewRect() const { return getWorldBoundingBox(); }

    engine::Vec2 getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds);
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const { return {}; }
    /// Brings content that lies beyond an end back. Content smaller than the view rests at the top left.
    void relocateContainer(bool animated);

    /// Both are 1 at first, so that nothing zooms.
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getZoomScale() const { return container_->getScale(); }
    /// About the middle of the view, or of the fingers during a pinch.
    void setZoomScale(float scale);

    using Node::addChild;
    void addChild(engine::Node* child) override;
    void removeChild(engine::Node* child, bool cleanUp = true) override;
    /// Takes the container off the view too.
    void removeAllChildren(bool cleanUp = true) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

protected:
    virtual bool onTouchBegan(const engine::Touch& touch, engine::Event& event);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch& touch);
    /// After every change of the offset; tells the delegate.
    virtual void didScroll();

    /// Whether the finger has gone too far for a tap.
    bool isTouchMoved() const { return touchMoved_; }
    bool scrollsHorizontally() const { return direction_ != Direction::Vertical; }
    bool scrollsVertically() const { return direction_ != Direction::Horizontal; }

private:
    std::vector<engine::Touch>::iterator findTouch(const engine::Touch& touch);
    void releaseTouch(const engine::Touch& touch);
    void resetGesture();
    float getFingerDistance() const;
    void drag(engine::Vec2 point);
    void deaccelerateScrolling();
    bool hasReachedEnd() const;

    ModScrollViewDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Node> container_;
    engine::WeakPtr<engine::TouchListener> touchListener_;
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    float minScale_ = 1;
    float maxScale_ = 1;

    std::vector<engine::Touch> touches_;
    bool dragging_ = false;  ///< exactly one finger drives the view
    bool touchMoved_ = false;
    engine::Vec2 touchPoint_;      ///< the finger, or the middle of two, in the view's space
    float touchLength_ = 0;        ///< between the fingers as a pinch began, in the container's space
    engine::Vec2 scrollDistance_;  ///< the last step of the drag, and then the glide's step a frame
};
