/*
 * Shows the logo named in the platform settings and, a second after the scene is entered, fades to
 * NoticeScene.
 */
#include "app/launch/LaunchScreen.h"

#include "app/launch/NoticeScene.h"
#include "engine/render/Sprite.h"
#include "platform/Settings.h"

using namespace engine;

namespace {

constexpr float ShownSeconds = 1;

}  // namespace

void LaunchScreen::onEnter() {
    WhiteScene::onEnter();
    scheduleOnce("leave", ShownSeconds, [this](float) { fadeTo([] { return NoticeScene::create(); }); });
}

Node* LaunchScreen::createContents() const {
    Sprite* logo = Sprite::create(platform::settings().logoFile);
    if (logo) {
        const Size screen = getScreenRect().size();
        const Size size = logo->getContentSize();
        // One factor for both axes keeps the proportions: in portrait, a logo 500 wide on a screen
        // 1000 wide is doubled.
        logo->setScale(isLandscape() ? screen.height / size.height : screen.width / size.width);
    }
    return logo;
}
