/*
 * Passes dialog and banner requests to whichever scene is running; without one, showing reports
 * false and a banner request is dropped.
 */
#include "ui/dialogs/DialogUtils.h"

#include "ui/scene/BaseScene.h"

bool DialogUtils::showAsModal(engine::Node* node) {
    BaseScene* scene = BaseScene::getRunning();
    if (!node || !scene) {
        return false;
    }
    scene->addChildAsModalDialog(node);
    return true;
}

void DialogUtils::setForceBannerOff(bool off) {
    if (BaseScene* scene = BaseScene::getRunning()) {
        scene->setForceBannerOff(off);
    }
}
