#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Action;
class Renderer;
struct Task;

/// An element of the scene graph. Its own space has the origin at the bottom-left corner of its content; its anchor
/// point lies at its position in the parent's space. Updates, timers, actions and listeners work only while it is on
/// stage, and rest while it is not.
class Node : public Ref {
public:
    static constexpr int NoTag = -1;

    Node();
    ~Node() override;
    bool init() { return true; }

    /// Nodes that exist now, on stage or not: a number that keeps rising between visits to the same screens is a
    /// leak.
    static size_t getLivingCount();

    // Placement

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    /// The horizontal scale.
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Clockwise, in degrees.
    void setRotation(float degrees);

    /// As a share of the content size; (0, 0) at first.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverted().apply(world); }

    /// The box around the content, in the parent's space.
    Rect getBoundingBox() const;
    /// The box around the content, in world space.
    Rect getWorldBoundingBox() const;
    /// The box around the content and every visible descendant, in world space.
    Rect getCascadeBoundingBox() const;
    /// The same, leaving out descendants that are wholly transparent, such as a mark that waits, large, to stamp
    /// itself in.
    Rect getShownBoundingBox() const;
    /// Says that what the node draws lies within the ellipse that fills its content, as a wheel of rays does, so
    /// that the two boxes above measure it by that ellipse and it does not grow as it turns.
    void setDrawnRound(bool round) { drawnRound_ = round; }
    bool isDrawnRound() const { return drawnRound_; }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color3 getColor() const { return color_.rgb(); }
    void setColor(Color3 color);
    std::uint8_t getOpacity() const { return color_.a; }
    void setOpacity(std::uint8_t opacity);
    /// What is left after the ancestors that cascade have had their share.
    Color3 getDisplayedColor() const { return displayed_.rgb(); }
    std::uint8_t getDisplayedOpacity() const { return displayed_.a; }
    /// Whether the children are multiplied by this node's displayed colour or opacity; off at first.
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);

    // Tree

    /// Takes the child from its earlier parent, if any, without clean-up. Null is ignored.
    virtual void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// With clean-up, the updates, timers and actions of the child and its descendants end; without, they rest.
    virtual void removeChild(Node* child, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    /// May destroy the node.
    void removeFromParent(bool cleanUp = true);
    void removeChildByTag(int tag);

    Node* getParent() const { return parent_; }
    /// In drawing order: by z order, then by arrival.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getChildByTag(int tag) const;

    /// Children with a negative z order are drawn behind their parent.
    int getLocalZOrder() const { return zOrder_; }
    void setLocalZOrder(int zOrder);
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Stage

    bool isRunning() const { return running_; }
    /// Overrides call the base first.
    virtual void onEnter();
    virtual void onExit();
    /// Ends the updates, timers and actions of the node and its descendants.
    void cleanup();

    /// Draws the node and its children. It must not change the tree.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& renderer, const Affine& toWorld);

    // Time

    /// Has update() called once a frame; lower priorities run earlier.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);

    /// Timers by key; a new one replaces the old. An interval of 0 means every frame.
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void scheduleOnce(const std::string& key, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    void runAction(std::unique_ptr<Action> action, int tag = NoTag);
    void stopActionsByTag(int tag);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    // Events

    /// Listeners of one node hear an event in the order in which they were added.
    void addEventListener(RefPtr<EventListener> listener);
    /// Adds a new listener whose handlers the caller then sets.
    TouchListener* addTouchListener();
    KeyListener* addKeyListener(KeyListener::Handler handler);
    CustomListener* addCustomListener(std::string eventName, CustomListener::Handler handler);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    const std::vector<RefPtr<EventListener>>& getEventListeners() const { return listeners_; }

protected:
    /// The part of visit() after the transform: children behind, the node itself, children in front.
    void drawWithChildren(Renderer& renderer, const Affine& toWorld);

private:
    friend class Scheduler;

    void insertInOrder(RefPtr<Node> child);
    void refreshDisplayedColor();
    void refreshChildrenColors();

    void addTask(RefPtr<Task> task);
    template <class Predicate>
    void endTasks(Predicate matches);
    void dropEndedTasks();

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float cosine_ = 1;
    float sine_ = 0;

    Color4 color_{255, 255, 255, 255};
    Color4 displayed_{255, 255, 255, 255};
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool drawnRound_ = false;
    bool running_ = false;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    int zOrder_ = 0;
    int tag_ = NoTag;
    std::string name_;

    std::vector<RefPtr<Task>> tasks_;
    std::uint64_t lastUpdatedFrame_ = 0;
    std::vector<RefPtr<EventListener>> listeners_;
};

}  // namespace engine
