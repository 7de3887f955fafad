/*
 * Builds a tree of nodes from an animation file and keeps it in step with the player. The player
 * writes values and dirty flags into params_, and updateNodes carries the flagged ones over to the
 * nodes in parts_; both vectors share one index per part. Each call that changes the animation or
 * the frame runs updateNodes itself, so the result shows without waiting for the next update.
 * Nested files are nodes of this same class with their own player, which the outer node starts and
 * restarts.
 */
#include "animation/AnimationSpriteNode.h"

#include <utility>

#include "animation/AnimationPartUpdate.h"
#include "animation/AssetPath.h"
#include "animation/CustomSprite.h"
#include "animation/particles/EffectFactory.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "schemas/AnimationFile_generated.h"

using namespace engine;
using namespace AnimationSpriteParams;
using rktlib::mod::ParticleSystem;

namespace {

constexpr std::string_view FallbackNestedAnimation = "normal";
/// Stops a file that nests itself.
constexpr int MaxNestingDepth = 16;
/// Leaves room for callers to put their own nodes between two parts.
constexpr int ZOrderStep = 10;
/// Five seconds of frames, so that an endless effect is in full flow when it is first seen.
constexpr int WarmUpFrames = 300;
// Compared with the displayed opacity: a sprite at 19 cannot be hit, one at 20 can.
constexpr std::uint8_t LowestTouchableOpacity = 20;

// Builds a file without parts or animations in memory and sends it through the usual create, so
// the result has a working player like any other node.
AnimationSpriteNode* createEmpty(const std::string& name) {
    flatbuffers::FlatBufferBuilder builder;
    // FlatBuffers leaves a field out when it is given a null pointer. Pointers to empty vectors
    // write the fields, so a reader finds a length of 0 there.
    const std::vector<flatbuffers::Offset<RKTLib::NodeDef>> noNodes;
    std::vector<flatbuffers::Offset<RKTLib::AnimationData>> noAnimations;
    std::vector<flatbuffers::Offset<RKTLib::NodeNameAndId>> noNames;
    const auto tree = RKTLib::CreateNodeTreeDirect(builder, &noNodes);
    const auto textures = RKTLib::CreateTextureData(builder);
    builder.Finish(RKTLib::CreateAnimationFileDirect(builder, tree, textures, &noAnimations, nullptr, &noNames));
    const auto bytes = builder.GetBufferSpan();
    return AnimationSpriteNode::create(AnimationAsset::fromBytes(name, {bytes.begin(), bytes.end()}), {}, {});
}

}  // namespace

// Constructor and destructor are defined here because the header only declares
// AnimationSpritePlayer, and the unique_ptr needs the whole type to delete it.
AnimationSpriteNode::AnimationSpriteNode() = default;
AnimationSpriteNode::~AnimationSpriteNode() = default;

AnimationSpriteNode* AnimationSpriteNode::create(const std::string& path, std::string_view animationName) {
    return create(AnimationAsset::load(path), directoryOf(path), animationName);
}

AnimationSpriteNode* AnimationSpriteNode::create(AnimationAsset::Ptr data, std::string directory,
                                                 std::string_view animationName) {
    auto* node = engine::create<AnimationSpriteNode>(std::move(data), std::move(directory), 0);
    if (node == nullptr) {
        return nullptr;
    }
    // The results of setAnimation are not checked: a file that lacks the animation still gives a
    // node, not null. The effects are warmed up after the animation has placed the parts.
    if (animationName.empty()) {
        node->setAnimation(0);
    } else {
        node->setAnimation(animationName);
    }
    node->warmUpEndlessEffects();
    return node;
}

AnimationSpriteNode* AnimationSpriteNode::createOrEmpty(const std::string& path, std::string_view animationName) {
    AnimationSpriteNode* node = create(path, animationName);
    return node != nullptr ? node : createEmpty(path);
}

bool AnimationSpriteNode::init(AnimationAsset::Ptr data, std::string directory, int nestingDepth) {
    if (!data || !Node::init()) {
        return false;
    }
    // The outermost file has depth 0, so depth 16 still passes and 17 is refused. The refusal goes
    // all the way up: each createPart returns null, each init fails, and the outermost create
    // returns null.
    if (nestingDepth > MaxNestingDepth) {
        log::contentFault("Cannot use {}: it nests itself", data->path());
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    directory_ = std::move(directory);
    // The order counts from here on: the player fills params_, whose size is the number of parts,
    // and createPart needs both the player and the directory.
    player_ = std::make_unique<AnimationSpritePlayer>(std::move(data));
    player_->initSpriteParams(params_);
    // The callback holds a bare pointer to this node, which owns the player. It restarts the one
    // nested part and does not itself go down to the files nested in that one.
    player_->setInstanceEventCallback([this](int index) { restartNested(index, false); });
    textures_.load(*player_, directory_);

    parts_.reserve(params_.size());
    for (int index = 0; index < std::ssize(params_); ++index) {
        Node* node = createPart(index, nestingDepth);
        // One part that cannot be made, such as a nested file that does not load, makes the whole
        // file unusable.
        if (node == nullptr) {
            return false;
        }
        attachPart(index, node);
    }
    return true;
}

Node* AnimationSpriteNode::createPart(int index, int nestingDepth) const {
    switch (params_[index].type) {
        case PartType::Sprite: return CustomSprite::create();
        case PartType::Instance: {
            const auto [file, animation] = player_->getNodeParam(index);
            // No separator is put in, so the directory has to bring its own: "menu/" and "button"
            // give "menu/button.bin". Nested files use the same directory as this one.
            auto* nested = engine::create<AnimationSpriteNode>(
                AnimationAsset::load(fmt::format("{}{}.bin", directory_, file)), directory_, nestingDepth + 1);
            if (nested != nullptr) {
                // When the file has neither the wanted animation nor the fallback, the wanted name
                // is passed on, so that the content fault names what was really asked for.
                nested->setAnimation(nested->hasAnimation(animation) || !nested->hasAnimation(FallbackNestedAnimation)
                                         ? animation
                                         : FallbackNestedAnimation);
                // The nested node was made without the static create, which would have done this.
                nested->warmUpEndlessEffects();
            }
            return nested;
        }
        case PartType::Effect: {
            const RKTLib::EffectRef& effect = *player_->getEffectData(index);
            const std::string path = fmt::format("{}{}.bef", directory_, player_->getString(effect.file()));
            return EffectFactory::createParticleFromFile(path, EffectFactory::EffectPositionType{effect.positionType()},
                                                         true);
        }
        case PartType::Null: break;
    }
    return engine::create<Node>();
}

void AnimationSpriteNode::attachPart(int index, Node* node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    const int parentIndex = params_[index].parentIndex;
    // The parent is looked up in parts_, so it must have been attached before its children.
    Node* parent = parentIndex < 0 ? this : getNode(parentIndex);
    // Siblings get 0, 10, 20 and so on in the order of the file, so a later one is drawn over an
    // earlier one.
    const int order = ZOrderStep * parent->getChildrenCount();
    parent->addChild(node, order, order);
    parts_.push_back({node});
}

void AnimationSpriteNode::warmUpEndlessEffects() {
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        if (params_[index].type != PartType::Effect) {
            continue;
        }
        // The cast is unchecked and relies on createPart, which gives an Effect part a particle
        // system. Nested files are not entered, since createPart has warmed up theirs.
        if (auto& system = static_cast<ParticleSystem&>(*getNode(index)); system.isEndless()) {
            EffectFactory::warmUpParticleSystem(system, WarmUpFrames);
        }
    }
}

CustomSprite* AnimationSpriteNode::spriteAt(int index) const {
    return params_[index].type == PartType::Sprite ? static_cast<CustomSprite*>(parts_[index].node.get()) : nullptr;
}

AnimationSpriteNode* AnimationSpriteNode::nestedAt(int index) const {
    return params_[index].type == PartType::Instance ? static_cast<AnimationSpriteNode*>(parts_[index].node.get())
                                                     : nullptr;
}

bool AnimationSpriteNode::expectAnimation(std::string_view name) const {
    const bool isThere = hasAnimation(name);
    if (!isThere) {
        log::contentFault("{} has no animation \"{}\"", player_->getPath(), name);
    }
    return isThere;
}

bool AnimationSpriteNode::setAnimation(std::string_view name, bool resetInstances) {
    // The name is checked before anything changes, so an unknown one leaves the running animation
    // alone.
    if (!expectAnimation(name)) {
        return false;
    }
    player_->setAnimation(name, params_, false);
    if (resetInstances) {
        resetNestedParts();
    }
    updateNodes();
    return true;
}

bool AnimationSpriteNode::setAnimation(int index) {
    if (!player_->setAnimation(index, params_)) {
        return false;
    }
    updateNodes();
    return true;
}

bool AnimationSpriteNode::setAnimationIfDifferent(std::string_view name) {
    if (!expectAnimation(name)) {
        return false;
    }
    player_->setAnimation(name, params_, true);
    updateNodes();
    return true;
}

void AnimationSpriteNode::setNextAnimation(std::string_view name) {
    // An empty name goes to the player unchecked. An unknown one is logged and leaves the queue as
    // it was.
    if (name.empty() || expectAnimation(name)) {
        player_->setNextAnimation(name);
    }
}

void AnimationSpriteNode::setFrame(float frame) {
    player_->setFrame(params_, frame);
    updateNodes();
}

void AnimationSpriteNode::setFrameByRatio(float ratio) {
    player_->setFrameByRatio(params_, ratio);
    updateNodes();
}

bool AnimationSpriteNode::isPlaying() const {
    return player_->isPlaying();
}

bool AnimationSpriteNode::hasAnimation(std::string_view name) const {
    return player_->hasAnimation(name);
}

std::string_view AnimationSpriteNode::getCurrentAnimationName() const {
    return player_->getCurrentAnimationName();
}

float AnimationSpriteNode::getCurrentAnimationLengthInSec() const {
    return player_->getCurrentAnimationLengthInSec();
}

void AnimationSpriteNode::restartNested(int index, bool recursive) {
    AnimationSpriteNode* nested = nestedAt(index);
    // The name comes from this file's own data and goes straight to the nested player, without the
    // fallback that createPart uses. When the player refuses it, nothing further down is restarted
    // either.
    if (nested == nullptr ||
        !nested->player_->setAnimation(player_->getNodeParam(index).animation, nested->params_, false)) {
        return;
    }
    if (recursive) {
        nested->resetNestedParts();
    }
    nested->updateNodes();
}

void AnimationSpriteNode::resetNestedParts() {
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        restartNested(index, true);
    }
}

Node* AnimationSpriteNode::getNodeByName(std::string_view name) const {
    // A name that gives no valid index ends up as null through the range check in getNode.
    return getNode(player_->getNodeId(name));
}

Node* AnimationSpriteNode::getNodeByNameRecursive(std::string_view name) const {
    Node* found = getNodeByName(name);
    // A part of this file wins over one of the same name in a nested file; among nested files the
    // first in index order that has it wins.
    for (int index = 0; found == nullptr && index < getNumberOfNodes(); ++index) {
        if (const AnimationSpriteNode* nested = nestedAt(index)) {
            found = nested->getNodeByNameRecursive(name);
        }
    }
    return found;
}

Node& AnimationSpriteNode::standIn(std::string_view name, const Node* found, bool isAnimation) {
    if (found == nullptr) {
        log::contentFault("{} has no part \"{}\"", player_->getPath(), name);
    } else {
        log::contentFault("The part \"{}\" of {} is not {}", name, player_->getPath(),
                          isAnimation ? "a nested file" : "a sprite");
    }
    // Each blank is made when first needed and then shared: two missing sprites of one file get
    // the same node, and what is set on one is seen on the other. The sprite also serves requests
    // for a plain Node. Neither blank is added as a child, so neither is drawn.
    RefPtr<Node>& node = isAnimation ? animationStandIn_ : spriteStandIn_;
    if (!node) {
        node = isAnimation ? static_cast<Node*>(createEmpty(fmt::format("A missing part of {}", player_->getPath())))
                           : CustomSprite::create();
    }
    return *node;
}

Node* AnimationSpriteNode::getNode(int index) const {
    return index >= 0 && index < getNumberOfNodes() ? parts_[index].node.get() : nullptr;
}

std::string AnimationSpriteNode::getNodeName(int index) const {
    return std::string(getNode(index) != nullptr ? player_->getNodeName(index) : "");
}

std::string AnimationSpriteNode::findPartName(const Node& node) {
    // A part's parent is often another part, so the search climbs on until an animation node lists
    // the node among its parts. It starts above the node itself, so a nested animation gets the
    // name it has in the outer file.
    for (const Node* above = node.getParent(); above != nullptr; above = above->getParent()) {
        const auto* owner = dynamic_cast<const AnimationSpriteNode*>(above);
        for (int index = 0; owner != nullptr && index < owner->getNumberOfNodes(); ++index) {
            if (owner->getNode(index) == &node) {
                return owner->getNodeName(index);
            }
        }
    }
    return {};
}

void AnimationSpriteNode::disableUpdating(std::string_view partName, DirtyFlag mask) {
    if (const int index = player_->getNodeId(partName); index > 0) {
        // Masks add up over several calls, and nothing in this class clears them.
        parts_[index].mask |= mask;
    }
}

void AnimationSpriteNode::remapCell(std::uint32_t fromCellId, std::uint32_t toCellId) {
    if (player_->remapCell(fromCellId, toCellId)) {
        // The textures are refreshed before updateNodes, which then puts the outcome on the
        // sprites at once.
        player_->refreshTextures(params_);
        updateNodes();
    }
}

void AnimationSpriteNode::cancelAllRemapCells() {
    if (player_->cancelAllRemapCells()) {
        player_->refreshTextures(params_);
        updateNodes();
    }
}

void AnimationSpriteNode::replaceTexture(std::string_view textureName, const std::string& newTexturePath) {
    textures_.replace(textureName, newTexturePath);
}

void AnimationSpriteNode::setShader(ShaderUtils::ShaderType type) {
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        if (CustomSprite* sprite = spriteAt(index)) {
            ShaderUtils::getInstance().setShaderToSprite(sprite, type);
        }
    }
}

void AnimationSpriteNode::setShaderRecursive(ShaderUtils::ShaderType type) {
    setShader(type);
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        if (AnimationSpriteNode* nested = nestedAt(index)) {
            nested->setShaderRecursive(type);
        }
    }
}

Rect AnimationSpriteNode::getRelativeRect() const {
    const Rect box = player_->getBoundingBox();
    // The horizontal scale serves both axes: at 0.5 a box of 100 by 40 becomes 50 by 20, and its
    // origin is halved too. A node without parts counts as scale 1.
    const float scale = parts_.empty() ? 1 : getNode(0)->getScaleX();
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

bool AnimationSpriteNode::canBeHit(int index) const {
    const CustomSprite* sprite = spriteAt(index);
    // The displayed opacity takes in that of the nodes above, since init and attachPart turn
    // cascading on; a parent that fades out makes its sprites untouchable.
    return sprite != nullptr && player_->isNodeTouchable(index) &&
           sprite->getDisplayedOpacity() >= LowestTouchableOpacity && sprite->isVisibleInTree();
}

bool AnimationSpriteNode::isHit(float x, float y) const {
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        const Node& node = *getNode(index);
        // The point is brought into the sprite's own space, so a turned or scaled sprite is tested
        // by its true outline. The world bounds that getTouchableParts gives are upright boxes and
        // can be larger.
        if (canBeHit(index) && Rect::of({}, node.getContentSize()).contains(node.convertToNodeSpace({x, y}))) {
            return true;
        }
    }
    return false;
}

bool AnimationSpriteNode::isHit(const Touch& touch) const {
    return isHit(touch.location.x, touch.location.y);
}

std::vector<AnimationSpriteNode::TouchablePart> AnimationSpriteNode::getTouchableParts() const {
    std::vector<TouchablePart> touchable;
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        if (canBeHit(index)) {
            // The name is a view and not a copy, so it must not be kept longer than this node.
            touchable.push_back({player_->getNodeName(index), getNode(index)->getWorldBoundingBox()});
        }
    }
    return touchable;
}

void AnimationSpriteNode::onEnter() {
    Node::onEnter();
    // Time passes only between onEnter and onExit. Listeners are gone after onExit, so a node that
    // enters again needs them added again.
    scheduleUpdate();
}

void AnimationSpriteNode::onExit() {
    Node::onExit();
    unscheduleUpdate();
    removeAllEventListeners();
}

void AnimationSpriteNode::update(float seconds) {
    // When the player reports no change, the nodes are not gone through at all.
    if (player_->update(params_, seconds)) {
        updateNodes();
    }
}

/// Parents come first, so a child is placed against its parent's new anchor.
void AnimationSpriteNode::updateNodes() {
    for (int index = 0; index < getNumberOfNodes(); ++index) {
        SpriteParam& param = params_[index];
        // Flags are taken and cleared in one step, so each change is applied once. Masked ones are
        // dropped, not saved up: with PositionX and Opacity dirty and Opacity masked, only
        // PositionX reaches the node.
        const DirtyFlag dirty = without(std::exchange(param.dirty, DirtyFlag::None), parts_[index].mask);
        if (dirty == DirtyFlag::None) {
            continue;
        }
        CustomSprite* sprite = spriteAt(index);
        // The cell goes on before apply reads the anchor from the same param.
        if (sprite != nullptr && hasAny(dirty, DirtyFlag::Cell)) {
            textures_.applyCell(*sprite, param, *player_);
        }
        const Vec2 parentAnchor = param.parentIndex < 0 ? Vec2{} : getNode(param.parentIndex)->getAnchorPointInPoints();
        AnimationPartUpdate::apply(*parts_[index].node, sprite, param, dirty, parentAnchor);
    }
}
