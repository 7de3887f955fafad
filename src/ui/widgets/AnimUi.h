#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"

class AnimationSpriteNode;
class UiTable;

/// A touch widget made from one part of an animation file, whose animations show its states. Its UiTable calls the
/// virtual operations as a finger comes and goes.
class AnimUi {
public:
    AnimUi(std::string partName, const std::shared_ptr<UiTable>& owner, AnimationSpriteNode* node);
    virtual ~AnimUi() = default;

    /// The part; null once it has been destroyed or released. The part keeps its widget alive, not the reverse.
    AnimationSpriteNode* getNode() const { return node_.get(); }
    /// Removes the part's listeners and lets go of it.
    void releaseAnimNode();

    virtual bool isHit(const engine::Touch& touch) const;
    /// True asks to follow the finger until it lifts; false asks to be decided at once.
    virtual bool touched() = 0;
    virtual void entered() {}
    virtual void left() {}
    virtual void decided();
    virtual void cancelled() {}

    virtual int getValue() const { return 0; }
    virtual void setValue(int) {}

    const std::string name;  ///< without the table's prefix
    /// Runs after "ui_decided" has gone out and the value has changed.
    std::function<void(const AnimUi&)> onDecided;
    bool soundEnabled = true;
    bool enabled = true;  ///< a disabled widget still keeps the touch from what lies below

protected:
    void playDefaultSe() const;
    void notifyOwner() const;

private:
    std::weak_ptr<UiTable> owner_;
    engine::WeakPtr<AnimationSpriteNode> node_;
};
