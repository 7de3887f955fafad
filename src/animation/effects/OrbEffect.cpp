/*
 * Polls its animation each frame and gives it another random one from the list once it has
 * stopped.
 */
#include "animation/effects/OrbEffect.h"

#include "foundation/RandomUtils.h"

bool OrbEffect::init() {
    animation_ = AnimationSpriteNode::create(OrbAnimPath);
    if (!animation_ || !Node::init()) {
        return false;
    }
    addChild(animation_.get());
    setOrbAnimationRandomly();
    scheduleUpdate();
    return true;
}

void OrbEffect::update(float /*seconds*/) {
    if (!animation_->isPlaying()) {
        setOrbAnimationRandomly();
    }
}

// Nothing here excludes the animation that has just ended, so it may be picked again.
void OrbEffect::setOrbAnimationRandomly() {
    animation_->setAnimation(*RandomUtils::getRandomIterator(AnimationList.begin(), AnimationList.end()));
}
