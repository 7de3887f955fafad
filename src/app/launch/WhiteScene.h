#pragma once

#include "ui/scene/BaseScene.h"

/// A white screen without a banner that shows one thing in its middle, and is left through white.
class WhiteScene : public BaseScene {
public:
    bool init();
    void screenSizeChanged() override;
    void refreshBanner() override { showBanner(false); }

protected:
    /// The thing to show, scaled for the screen as it is now. May be null.
    virtual engine::Node* createContents() const = 0;
    void fadeTo(const SceneCreator& next);

private:
    void setupContents();

    engine::RefPtr<engine::Node> background_;
};
