#pragma once

#include "ui/widgets/AnimUi.h"

/// Shows "on" while a finger is on it and is decided when the finger lifts there.
class AnimUiButton : public AnimUi {
public:
    using AnimUi::AnimUi;

    bool touched() override;
    void entered() override;
    void left() override;
    void decided() override;
    void cancelled() override;

    /// Plays "on" or "off", through "on_transition" or "off_transition" where the file has them.
    void refreshAnimation();

protected:
    void setHighlighted(bool highlighted);
    /// Sets the value and shows it.
    void commit(bool value);

    bool value_ = false;
    bool highlighted_ = false;
};
