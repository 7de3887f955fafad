/*
 * Builds a white background with one centred child, and builds both anew when the screen size
 * changes, because the child is scaled for the screen it was made on.
 */
#include "app/launch/WhiteScene.h"

#include "engine/render/LayerColor.h"

using namespace engine;

bool WhiteScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // Calls the subclass's createContents() before the rest of the subclass's own init() has run.
    setupContents();
    return true;
}

void WhiteScene::screenSizeChanged() {
    BaseScene::screenSizeChanged();
    setupContents();
}

void WhiteScene::fadeTo(const SceneCreator& next) {
    replaceScene(next, SceneFadeSeconds, Color3::White);
}

void WhiteScene::setupContents() {
    removeChild(background_);
    background_ = LayerColor::create(Color4::of(Color3::White));
    addChild(background_);
    if (Node* contents = createContents()) {
        contents->setPosition(getScreenPos(ScreenPos::Center));
        background_->addChild(contents);
    }
}
