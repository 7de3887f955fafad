#pragma once

#include "ui/dialogs/DialogBase.h"

class AnimationSpriteNode;

/// A dialog that is one layout, which opens with its animation "enter" and closes with "leave".
class AnimatedDialog : public DialogBase {
public:
    AnimationSpriteNode* getAnimSprite() const { return window_; }

protected:
    /// Adds the layout to the contents, after DialogBase::init(); its widgets are not registered yet.
    /// False for null, so that a layout that could not be made gives no dialog.
    bool setWindow(AnimationSpriteNode* window);

    /// Measures the layout's part "window" as the animation "normal" shows it, and lets that box stand in the dialog's
    /// band. Layouts that are not built on the shared window templates lack the part and keep to the middle.
    void standAtRest();

    /// Stands at rest, then plays "enter".
    void enter() override;
    bool hasEntered() override;
    void leave() override;
    bool hasLeft() override;

    engine::RefPtr<AnimationSpriteNode> window_;
};
