/*
 * Shows the turning animation for a target layout in a dimmed dialog and closes it with ResultOk
 * as soon as the screen has that layout. init() stores the target that wait() compares with the
 * current layout.
 */
#include "app/RotationGesture.h"

#include <map>

#include "animation/AnimationSpriteNode.h"
#include "ui/widgets/UiTable.h"

namespace {

/// By target. Each file is drawn for the other layout, the one that the screen has while it asks.
const std::map<BaseScene::LayoutType, const char*> AnimationPaths = {
    {BaseScene::LayoutType::Portrait, "gr/anim/common/rotate_device_w.bin"},
    {BaseScene::LayoutType::Landscape, "gr/anim/common/rotate_device.bin"},
};

}  // namespace

bool RotationGesture::init(BaseScene::LayoutType target, CloseCallback onClose) {
    const auto path = AnimationPaths.find(target);
    // An unlisted target fails before the base class receives the callback; when the animation
    // cannot be created, the base has already taken it.
    if (path == AnimationPaths.end() || !DialogBase::init(std::move(onClose), Background::Dimmed)) {
        return false;
    }
    AnimationSpriteNode* request = AnimationSpriteNode::create(path->second);
    if (!request) {
        return false;
    }
    target_ = target;
    relayoutEveryFrame_ = true;
    getContentsNode()->addChild(request);
    getUiTable()->registerUi(request, true);
    return true;
}

void RotationGesture::wait() {
    if (BaseScene::getRunning() && BaseScene::getLayoutType() == target_) {
        closeDialog(ResultOk);
    }
}
