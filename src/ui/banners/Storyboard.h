#pragma once

#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"
#include "ui/dialogs/DialogArgs.h"

/// A one-off story or celebration page: it enters, waits for a tap anywhere, and leaves.
class Storyboard : public AnimatedDialog, public rktlib::create_func<Storyboard> {
public:
    /// The layout's path, then optionally whether to dim the scene and whether to hide its banner.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(AnimationSpriteNode* page, bool withFade, bool forceBannerOff, CloseCallback onClose);
    void onExit() override;

protected:
    /// A page closes at a tap anywhere, so it has no buttons to keep clear of a scene's bars, and its glow may reach
    /// beyond the screen: it keeps to the middle at the UI scale.
    void enter() override;
    bool backgroundTapped() override;
};
