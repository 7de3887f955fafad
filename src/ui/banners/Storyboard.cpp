/*
 * Shows a full page that closes at a tap, and can hold the scene's banner off from init() until
 * the page leaves the scene.
 */
#include "ui/banners/Storyboard.h"

#include "animation/AnimationSpriteNode.h"
#include "ui/dialogs/DialogUtils.h"

DialogBase* Storyboard::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    if (args.empty()) {
        return nullptr;
    }
    // Flags that are missing or no numbers count as off.
    return create(AnimationSpriteNode::create(args.front(), ""), flagAt(args, 1), flagAt(args, 2), std::move(onClose));
}

bool Storyboard::init(AnimationSpriteNode* page, bool withFade, bool forceBannerOff, CloseCallback onClose) {
    if (!page) {
        return false;
    }
    DialogUtils::setForceBannerOff(forceBannerOff);
    // Placement is recomputed at each update, so the page follows changes of the screen.
    relayoutEveryFrame_ = true;
    return DialogBase::init(std::move(onClose), withFade ? Background::Dimmed : Background::None) && setWindow(page);
}

void Storyboard::onExit() {
    DialogBase::onExit();
    DialogUtils::setForceBannerOff(false);
}

void Storyboard::enter() {
    window_->setAnimation("enter", false);
}

bool Storyboard::backgroundTapped() {
    // Taps during the entering or leaving animation are swallowed but close nothing.
    if (isWaiting()) {
        closeDialog(ResultOk);
    }
    return true;
}
