/*
 * Runs a fade as one action sequence on a coloured curtain and draws whichever scene is current.
 * The end of that sequence is what marks the fade as finished.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"

namespace engine {

bool FadeTransition::init(Scene* outgoing, Scene* incoming, float seconds, Color3 color) {
    using namespace actions;
    outgoing_ = outgoing;
    incoming_ = incoming;
    curtain_ = LayerColor::create();
    curtain_->setColor(color);
    curtain_->setOpacity(0);
    // In a fade of 1 second the scenes swap at 0.5, when the curtain is opaque and hides the
    // change.
    curtain_->runAction(sequence(fadeIn(seconds / 2), call([this] { showsIncoming_ = true; }), fadeOut(seconds / 2)));
    addChild(curtain_);
    return Scene::init();
}

void FadeTransition::draw(Renderer& renderer, const Affine& toWorld) {
    curtain_->setContentSize(Director::getInstance().getVisibleSize());
    if (Scene* shown = showsIncoming_ ? incoming_ : outgoing_) {
        shown->visit(renderer, toWorld);
    }
}

}  // namespace engine
