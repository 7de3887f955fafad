#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

class BaseScene;
class Finger;
class UiTable;

/// The base of every window and banner. It lies on the running scene's modal layer, goes through its life cycle one
/// step a frame, reports a result to its close callback and removes itself.
class DialogBase : public engine::Node {
public:
    using CloseCallback = std::function<void(int result)>;

    enum class State { Created, Entering, Waiting, Leaving, Closed };
    enum class Background { None, Dimmed };

    static constexpr const char* OkButtonName = "button_ok";
    static constexpr const char* CancelButtonName = "button_cancel";
    static constexpr int ResultCancel = 0;  ///< also the back key's
    static constexpr int ResultOk = 1;

    /// The least share of `scale` to which a window, or what a window holds, may shrink: as far as keeps the kit's
    /// buttons of 80 points at least 72 points high on screen, and never below three quarters.
    static float getLeastShrink(float scale);

    DialogBase();

    /// Every subclass calls this first. `onClose` may be empty.
    bool init(CloseCallback onClose, Background background, bool instantOpen = false);

    /// False when no scene can show it; its callback then never runs.
    bool showAsModal();
    /// Takes effect once the dialog has entered; its widgets are off from now on.
    virtual void closeDialog(int result);
    void requestClosingInstantly() { instantClose_ = true; }

    State getState() const { return state_; }
    bool isWaiting() const { return state_ == State::Waiting; }
    bool isCloseRequested() const { return closeRequested_; }
    bool isInstantOpenRequested() const { return instantOpen_; }
    bool isInstantCloseRequested() const { return instantClose_; }
    const std::shared_ptr<UiTable>& getUiTable() const { return uiTable_; }
    /// The parent of what the dialog shows: in the middle of the screen, at the UI scale.
    engine::Node* getContentsNode() const { return contentsNode_; }

    /// The next three must not change their answers while the dialog is on stage.
    virtual bool needToPause() const { return true; }
    virtual bool needDisableRotation() const { return true; }
    virtual bool swallowTouches() const { return true; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    virtual void initialize() {}
    virtual void enter() {}
    virtual bool hasEntered() { return true; }
    virtual void entered() {}
    virtual void wait() {}
    virtual void leave() {}
    virtual bool hasLeft() { return true; }
    virtual void finalize(int) {}

    /// Input reaches these three in every state. True keeps it from what lies below.
    virtual bool uiTapped(const std::string& name);
    virtual bool backgroundTapped() { return true; }
    virtual bool backKeyPressed();

    /// Where a window's box may stand on the screen, in world points. It stands as the dialog's design puts it where
    /// that lies within `inner`, and moves the least that brings it there otherwise, `gap` from its edges where there
    /// is room for that. Too tall for `inner`, it shrinks, but never below `leastShrink` times the UI scale; still too
    /// tall, it keeps its `kept` edge by that edge of `inner`, as far as `outer` allows.
    struct Band {
        enum class Edge { Bottom, Top };
        engine::Rect inner;
        engine::Rect outer;
        float gap = 0;
        Edge kept = Edge::Bottom;
        float leastShrink = 1;
    };
    /// A window stands between the scene's bars and keeps its bottom edge, where its buttons are, clear of them.
    virtual Band getBand(const BaseScene& scene) const;
    /// What the scene's bars leave of the screen, or all of it while a dialog below this one hides them.
    engine::Rect getRoom(const BaseScene& scene) const;
    /// True while a dialog below this one fills the screen.
    bool isSceneHidden() const;
    /// Whether the dialog dims the scene and fills the screen its own way, over the scene's bars.
    bool fillsScreen() const { return backgroundLayer_ && !restingBox_; }
    /// Records the box of what the dialog shows at rest, in the contents node's space, and places the dialog by it
    /// from now on. Without it the contents stay centred on the screen at the UI scale.
    void standInBand(const engine::Rect& restingBox);
    /// How tall the box recorded by standInBand stands on the screen at the UI scale; 0 before it is recorded.
    float getRestingHeight() const;

    virtual void updatePositionAndScale();

    /// For a tutor: has the finger point at the widget from `offset`. False when there is no such widget.
    bool pointAtWidget(Finger& finger, const std::string& name, engine::Vec2 offset) const;

    engine::RefPtr<engine::Node> backgroundLayer_;  ///< null unless dimmed
    bool relayoutEveryFrame_ = false;

private:
    void dimBackground();
    void listenForInput();
    void advance();
    void fitIntoBand(const BaseScene& scene, const engine::Rect& box);

    engine::RefPtr<engine::Node> contentsNode_;
    std::optional<engine::Rect> restingBox_;
    std::shared_ptr<UiTable> uiTable_;
    CloseCallback onClose_;
    State state_ = State::Created;
    int result_ = ResultCancel;
    bool closeRequested_ = false;
    bool instantOpen_ = false;
    bool instantClose_ = false;
};
