#pragma once

#include "foundation/CreateFunc.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/scene/BaseScene.h"

/// Asks the player to turn the device. Answers 1 once the screen has the target layout, and 0 to its cancel button,
/// which is the way out for a player whose screen cannot turn.
class RotationGesture : public DialogBase, public rktlib::create_func<RotationGesture> {
public:
    bool init(BaseScene::LayoutType target, CloseCallback onClose);

    bool needDisableRotation() const override { return false; }

protected:
    void wait() override;
    bool backKeyPressed() override { return true; }

private:
    BaseScene::LayoutType target_ = BaseScene::LayoutType::Portrait;
};
