/*
 * Loads the save, applies its rotation setting and, after a short pause with rotation switched
 * off, goes on to a fresh title.
 */
#include "app/title/RelaunchTitleSceneScene.h"

#include "app/SavedPlayer.h"
#include "app/title/TitleScene.h"
#include "engine/scene/Director.h"
#include "foundation/rotation/DeviceRotationManager.h"

using namespace engine;

namespace {

constexpr float PauseSeconds = 0.5f;

}  // namespace

Scene* RelaunchTitleSceneScene::createScene() {
    return engine::create<RelaunchTitleSceneScene>();
}

bool RelaunchTitleSceneScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    loadSystemSettings();
    return true;
}

void RelaunchTitleSceneScene::loadSystemSettings() {
    // Without a loaded save the rotation and screen size stay as they are.
    if (SavedPlayer::load()) {
        DeviceRotationManager::getInstance().update();
        DeviceRotationManager::getInstance().reevaluateScreenSize();
    }
}

void RelaunchTitleSceneScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // Switched back on in the callback below, just before the title is created.
    DeviceRotationManager::getInstance().disable();
    scheduleOnce("relaunch", PauseSeconds, [this](float) {
        DeviceRotationManager::getInstance().enable();
        // Keeps a touch begun on this blank scene from carrying over into the title.
        Director::getInstance().getEventDispatcher().cancelAllTouches();
        replaceScene(TitleScene::createScene);
    });
}
