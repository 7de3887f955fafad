#pragma once

#include "ui/dialogs/AnimatedDialog.h"

/// A short announcement over the running game. It leaves by itself, or earlier at a tap on it or the back key.
class BannerNotification : public AnimatedDialog {
public:
    bool needToPause() const override { return false; }
    bool swallowTouches() const override { return false; }
    void update(float dt) override;

protected:
    /// `seconds` count from the end of the entering animation.
    bool init(const std::string& path, CloseCallback onClose, float seconds);

    /// Writes the banner's one line into its text box.
    void writeLine(const std::string& text);
    /// Makes the layout's OK button touchable, or hides it.
    void offerOkButton(bool offered);

    /// Between the scene's bars, above what the player plays with where there is room for that, and otherwise just
    /// under the top bar, whose buttons stay in sight; or, where the tutorial's hand points there, below the hand.
    Band getBand(const BaseScene& scene) const override;
    bool hasEntered() override;
    void wait() override;
    bool backKeyPressed() override;

private:
    float duration_ = 0;
    float elapsed_ = 0;
    bool closable_ = false;
};
