#pragma once

#include "ui/scene/BaseScene.h"

/// The blank moment between two titles, in which the language and the rotation of a restored save take effect.
class RelaunchTitleSceneScene : public BaseScene {
public:
    static engine::Scene* createScene();

    bool init();
    void onEnterTransitionDidFinish() override;
    void refreshBanner() override { showBanner(false); }

private:
    static void loadSystemSettings();
};
