#pragma once

#include "ui/widgets/AnimUiButton.h"

/// A widget that turns on and off.
class AnimUiCheckbox : public AnimUiButton {
public:
    enum class CheckMode {
        OnTouch,
        OnRelease,  ///< shows nothing while pressed, and does not call onDecided
        Never,      ///< only reports
    };

    using AnimUiButton::AnimUiButton;

    bool touched() override;
    void entered() override;
    void left() override;
    void decided() override;
    void cancelled() override;

    int getValue() const override { return value_; }
    void setValue(int value) override;

    CheckMode checkMode = CheckMode::OnTouch;
};
