/*
 * Drives the nodes that show one creature slot. Place and draw order are set on the root and so
 * carry the marker along, while visibility, touch tests and animations concern the creature alone.
 * A harvest first moves the root under the harvest parent without a jump on screen. During the
 * flight the nested tumbler stands in for the body, so both get the kind's picture.
 */
#include "scene/plant/FunglingNodeAdapter.h"

#include "animation/AnimationSpriteNode.h"
#include "animation/CustomSprite.h"
#include "animation/effects/EffectCache.h"
#include "foundation/data/TexturePathUtils.h"

using namespace engine;

namespace {

constexpr const char* FunglingAnimPath = "gr/anim/fungling/fgl00.bin";
constexpr const char* DefaultFunglingAnim = "none";
constexpr const char* MarkerAnimPath = "gr/anim/replant/replant.bin";

/// The picture in the animation file that each kind replaces with its own.
constexpr const char* PlaceholderTexture = "fgl_s001a.png";
constexpr const char* BodyPart = "part 2";
/// The nested file that stands in for the body during the flight; it has textures of its own.
constexpr const char* TumblerPart = "tumbler";
constexpr const char* RaysPart = "rays";
// In the creature's own space: x from -30 to 30 and y from -10 to 70, so most of it lies above the
// creature's origin.
constexpr Rect TouchArea{-30, -10, 60, 80};

}  // namespace

FunglingNodeAdapter::FunglingNodeAdapter(Node* harvestParent)
    : root_(create<Node>()),
      creature_(AnimationSpriteNode::createOrEmpty(FunglingAnimPath, DefaultFunglingAnim)),
      marker_(AnimationSpriteNode::createOrEmpty(MarkerAnimPath)),
      effects_(create<Node>()),
      harvestParent_(harvestParent) {
    root_->addChild(marker_);
    root_->addChild(creature_);
    creature_->addChild(effects_);
    setMarker(MarkerType::Hidden);
    // A key kind's wheel of light keeps its rays within its circle, so that it measures the same at every turn.
    if (Node* rays = creature_->getNodeByName(RaysPart)) {
        rays->setDrawnRound(true);
    }
}

FunglingNodeAdapter::~FunglingNodeAdapter() {
    // The parent holds the root as well, so letting go of the members alone would leave the
    // creature on screen.
    root_->removeFromParent();
    root_->removeAllChildren();
    effects_->removeFromParent();
}

// Resets the creature within the root and drops its effects. The root's place, the picture and the
// marker stay as they are.
void FunglingNodeAdapter::initialize() {
    creature_->setPosition(0, 0);
    creature_->setRotation(0);
    creature_->setScale(1);
    effects_->removeAllChildren();
}

void FunglingNodeAdapter::setFunglingTexture(std::uint32_t woodId, std::uint32_t funglingId, std::uint32_t variant) {
    // A slot that never held a creature is saved with kind 0, which has no picture.
    if (funglingId == 0) {
        return;
    }
    const std::string path = TexturePathUtils::getFunglingPlantTexture(woodId, funglingId, variant);
    creature_->replaceTexture(PlaceholderTexture, path);
    if (auto* tumbler = creature_->getNodeByName<AnimationSpriteNode>(TumblerPart)) {
        tumbler->replaceTexture(PlaceholderTexture, path);
    }
}

void FunglingNodeAdapter::setAnimation(const std::string& name) {
    creature_->setAnimation(name);
}

void FunglingNodeAdapter::setNextAnimation(const std::string& name) {
    creature_->setNextAnimation(name);
}

void FunglingNodeAdapter::setAnimationIfDifferent(const std::string& name) {
    creature_->setAnimationIfDifferent(name);
}

bool FunglingNodeAdapter::isAnimationPlaying() const {
    return creature_->isPlaying();
}

Vec2 FunglingNodeAdapter::getPosition() const {
    return root_->getPosition();
}

void FunglingNodeAdapter::setPosition(float x, float y) {
    root_->setPosition(x, y);
}

// Hands the body's offset over to the root. With the root at (100, 200), unscaled, and the body at
// (0, 50), the root goes to (100, 250) and the body to (0, 0), so the picture does not move. This
// takes the creature to stand untransformed in the root, as initialize() leaves it.
void FunglingNodeAdapter::setPositionFromAdultNode() {
    Node* body = creature_->part(BodyPart);
    root_->setPosition(root_->getNodeToParentTransform().apply(body->getPosition()));
    // Without this the offset would count twice.
    body->setPosition(0, 0);
}

void FunglingNodeAdapter::setPriority(int z) {
    root_->setLocalZOrder(z);
}

bool FunglingNodeAdapter::isHit(float x, float y) const {
    return isHitWithRect(x, y, TouchArea);
}

bool FunglingNodeAdapter::isHitWithRect(float x, float y, const Rect& rect) const {
    return rect.contains(creature_->convertToNodeSpace({x, y}));
}

void FunglingNodeAdapter::setColor(int r, int g, int b, float rate) {
    if (auto* body = creature_->getNodeByName<CustomSprite>(BodyPart)) {
        // Each channel must lie in 0 to 255, as the cast keeps only the low byte: 256 would become
        // 0.
        body->setColor({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
        body->setColorRate(rate);
    }
}

void FunglingNodeAdapter::playEffect(std::uint32_t effectId) {
    // Effects add up here; stopEffect() does nothing, and initialize() clears them.
    effects_->addChild(EffectCache::getInstance().createEffect(effectId, true));
}

void FunglingNodeAdapter::setVisible(bool visible) {
    creature_->setVisible(visible);
}

void FunglingNodeAdapter::setMarker(MarkerType type) {
    marker_->setVisible(type != MarkerType::Hidden);
    switch (type) {
        case MarkerType::Hidden: break;
        case MarkerType::On: marker_->setAnimation("on"); break;
        case MarkerType::Off: marker_->setAnimation("off"); break;
        case MarkerType::Mark: marker_->setAnimation("mark"); break;
    }
}

void FunglingNodeAdapter::setupForHarvesting() {
    if (!harvestParent_) {
        return;
    }
    // Taken before the root changes its parent, since its world position depends on the old one.
    // Only the position is converted, not a scale or a rotation.
    const Vec2 position = harvestParent_->convertToNodeSpace(root_->convertToWorldSpace({}));
    harvestParent_->addChild(root_);
    root_->setPosition(position);
}
