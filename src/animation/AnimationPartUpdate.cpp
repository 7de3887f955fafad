/*
 * Turns the dirty flags of one part into calls on its node. Place comes first, then look, then
 * events; the order matters because an event's effect is placed by the node's anchor point, which
 * the look may just have changed. A property whose flag is clear keeps what the node has, and
 * settings that only a sprite knows are skipped when the sprite is null.
 */
#include "animation/AnimationPartUpdate.h"

#include "animation/CustomSprite.h"
#include "animation/Playable.h"
#include "animation/effects/EffectCache.h"
#include "animation/particles/ParticleSystem.h"
#include "engine/math/Color.h"
#include "foundation/Hash.h"
#include "foundation/sound/SoundManager.h"

using namespace engine;
using namespace AnimationSpriteParams;
using rktlib::mod::ParticleSystem;

namespace {

void applyTransform(Node& node, const SpriteParam& param, DirtyFlag dirty, Vec2 parentAnchor) {
    if (hasAny(dirty, DirtyFlag::PositionX)) {
        // x counts from the parent's anchor point: an anchor at 50, an x of 10 and an offset of 5
        // put the node at 65.
        node.setPositionX(parentAnchor.x + param.x + param.positionOffsetX);
    }
    if (hasAny(dirty, DirtyFlag::PositionY)) {
        node.setPositionY(parentAnchor.y + param.y + param.positionOffsetY);
    }
    if (hasAny(dirty, DirtyFlag::ScaleX)) {
        node.setScaleX(param.scaleX);
    }
    if (hasAny(dirty, DirtyFlag::ScaleY)) {
        node.setScaleY(param.scaleY);
    }
    if (hasAny(dirty, DirtyFlag::Rotation)) {
        node.setRotation(param.rotation);
    }
}

/// The anchor is made up of this pass's changes alone: a coordinate that nothing sets counts as 0.
void applyFlipsAndAnchor(Node& node, CustomSprite* sprite, const SpriteParam& param, DirtyFlag dirty) {
    Vec2 anchor = hasAny(dirty, DirtyFlag::Cell) ? Vec2{param.anchorX, param.anchorY} : Vec2{};
    bool isNeeded = hasAny(dirty, DirtyFlag::Cell | DirtyFlag::AnchorOffsetX | DirtyFlag::AnchorOffsetY);
    if (sprite != nullptr && hasAny(dirty, DirtyFlag::FlipX)) {
        sprite->setFlippedX((param.bits & FlippedXBit) != 0);
        // A mirrored picture needs a mirrored anchor to stay on the same point of the image: 0.3
        // becomes 0.7.
        anchor.x = sprite->isFlippedX() ? 1 - param.anchorX : param.anchorX;
        isNeeded = true;
    }
    if (sprite != nullptr && hasAny(dirty, DirtyFlag::FlipY)) {
        sprite->setFlippedY((param.bits & FlippedYBit) != 0);
        anchor.y = sprite->isFlippedY() ? 1 - param.anchorY : param.anchorY;
        isNeeded = true;
    }
    if (isNeeded) {
        node.setAnchorPoint({anchor.x + param.anchorOffsetX, anchor.y + param.anchorOffsetY});
    }
}

void applyLook(Node& node, CustomSprite* sprite, const SpriteParam& param, DirtyFlag dirty) {
    if (hasAny(dirty, DirtyFlag::Opacity)) {
        // The parameter is a share of full opacity, so 0.5 comes to half of FullChannel.
        node.setOpacity(toByte(param.opacity * FullChannel));
    }
    if (hasAny(dirty, DirtyFlag::Visible)) {
        node.setVisible((param.bits & HiddenBit) == 0);
    }
    if (hasAny(dirty, DirtyFlag::Color)) {
        node.setColor({param.color.red, param.color.green, param.color.blue});
        if (sprite != nullptr) {
            // The rate goes the other way: it is held on the channel's scale, and FullChannel
            // gives 1.
            sprite->setColorRate(static_cast<float>(param.colorRate) / FullChannel);
        }
    }
    applyFlipsAndAnchor(node, sprite, param, dirty);
    if (sprite != nullptr && hasAny(dirty, DirtyFlag::Vertex)) {
        sprite->setVertexOffset(param.vertex);
    }
}

void playEvent(Node& node, const SpriteParam& param) {
    if (param.effectEventHash != rktlib::EmptyHash) {
        if (Node* effect = EffectCache::getInstance().createEffect(param.effectEventHash, true)) {
            // The effect becomes a child of the part and so moves with it. It keeps its own
            // position, shifted by the part's anchor point. The cast below is to a reference, so
            // an effect that is not Playable throws std::bad_cast.
            effect->setPosition(effect->getPosition() + node.getAnchorPointInPoints());
            node.addChild(effect);
            dynamic_cast<Playable&>(*effect).start();
        }
    }
    if (param.seEventHash != rktlib::EmptyHash) {
        rktlib::SoundManager::getInstance().playSe(param.seEventHash);
    }
}

void restartFiniteEffect(Node& node) {
    // Endless systems are left running, and a node that is no particle system is ignored.
    if (auto* system = dynamic_cast<ParticleSystem*>(&node); system != nullptr && !system->isEndless()) {
        system->resetSystem();
    }
}

}  // namespace

void AnimationPartUpdate::apply(Node& node, CustomSprite* sprite, const SpriteParam& param, DirtyFlag dirty,
                                Vec2 parentAnchor) {
    applyTransform(node, param, dirty, parentAnchor);
    applyLook(node, sprite, param, dirty);
    if (hasAny(dirty, DirtyFlag::Event)) {
        playEvent(node, param);
    }
    if (hasAny(dirty, DirtyFlag::RestartEffect)) {
        restartFiniteEffect(node);
    }
}
