/*
 * Shows mold in a lasting container whose picture is exchanged with the kind. Opacity, visibility
 * and parent belong to the container and so outlive a change of kind, whereas animations and hits
 * go to the current picture.
 */
#include "scene/plant/MoldNodeAdapter.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "engine/math/Color.h"

using namespace engine;

namespace {

constexpr const char* MoldPathFormat = "gr/anim/mold/mold_{}.bin";
constexpr int FadeTag = 1234;
constexpr float FadeSeconds = 0.5f;

}  // namespace

MoldNodeAdapter::MoldNodeAdapter(Node* container) : container_(container) {
    // Lets a fade of the container reach the picture inside it.
    container_->setCascadeOpacityEnabled(true);
    // Gives the methods that use the picture one to work on from the start.
    setMold(0);
}

MoldNodeAdapter::~MoldNodeAdapter() {
    container_->removeFromParent();
}

void MoldNodeAdapter::setNewParent(Node& parent) {
    parent.addChild(container_);
}

void MoldNodeAdapter::setVisible(bool visible) {
    container_->setVisible(visible);
}

void MoldNodeAdapter::setOpacity(float opacity, bool animate) {
    const std::uint8_t level = engine::toByte(opacity * engine::FullChannel);
    // A fade still running would go on changing the opacity after a level was set directly.
    container_->stopActionsByTag(FadeTag);
    if (animate) {
        container_->runAction(actions::fadeTo(FadeSeconds, level), FadeTag);
    } else {
        container_->setOpacity(level);
    }
}

void MoldNodeAdapter::setMold(std::uint32_t type) {
    container_->removeChild(mold_);
    // A new node, so an animation set on the former picture is not carried over.
    mold_ = AnimationSpriteNode::createOrEmpty(fmt::format(MoldPathFormat, type));
    container_->addChild(mold_);
}

void MoldNodeAdapter::setAnimation(const std::string& name) {
    mold_->setAnimation(name);
}

void MoldNodeAdapter::setNextAnimation(const std::string& name) {
    mold_->setNextAnimation(name);
}

bool MoldNodeAdapter::isAnimationPlaying() const {
    return mold_->isPlaying();
}

bool MoldNodeAdapter::isHit(float x, float y) const {
    return mold_->isHit(x, y);
}

Vec2 MoldNodeAdapter::getPosition() const {
    return container_->convertToWorldSpace({});
}
