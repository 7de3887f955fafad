/*
 * Turns slot numbers into named parts of the log's picture, and uses those parts both to report
 * where slots are and to hang creatures and molds on them. The slot lists and the two attaching
 * methods build names with the same functions, so a position's index in a list is also the slot
 * number to attach to. Attached nodes become children of the part and so follow it as it moves.
 */
#include "scene/plant/WoodNodeAdapter.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "rules/log/Fungling.h"
#include "rules/log/Mold.h"
#include "scene/plant/FunglingNodeAdapter.h"
#include "scene/plant/MoldNodeAdapter.h"

using namespace engine;

namespace {

constexpr const char* NormalAnimName = "normal";
constexpr const char* MoldAnimName = "mold";
constexpr const char* ToMoldAnimName = "change_mold";
constexpr const char* ToNormalAnimName = "change_nomal";

}  // namespace

WoodNodeAdapter::WoodNodeAdapter(AnimationSpriteNode* wood) : wood_(wood) {}

// The number is padded to two digits: slot 3 gives "null_fungling_03".
std::string WoodNodeAdapter::getFunglingPartName(int slot) {
    return fmt::format("null_fungling_{:02d}", slot);
}

std::string WoodNodeAdapter::getMoldPartName(int slot) {
    return fmt::format("null_mold_{:02d}", slot);
}

std::vector<Vec2> WoodNodeAdapter::getFunglingSlots() const {
    return getSlots(getFunglingPartName);
}

std::vector<Vec2> WoodNodeAdapter::getMoldSlots() const {
    return getSlots(getMoldPartName);
}

std::vector<Vec2> WoodNodeAdapter::getSlots(std::string (*getPartName)(int)) const {
    const Node* parent = wood_->getParent();
    std::vector<Vec2> positions;
    // Numbers must run from 0 without a gap: with parts 00, 01 and 03, only two positions are
    // returned.
    for (int slot = 0; const Node* part = wood_->getNodeByName(getPartName(slot)); ++slot) {
        const Vec2 world = part->convertToWorldSpace({});
        // A log without a parent yields world points.
        positions.push_back(parent ? parent->convertToNodeSpace(world) : world);
    }
    return positions;
}

void WoodNodeAdapter::setWoodAppearance(bool molded, bool animate) {
    const char* look = molded ? MoldAnimName : NormalAnimName;
    if (animate) {
        wood_->setAnimation(molded ? ToMoldAnimName : ToNormalAnimName);
        // The change plays first and the lasting look follows it.
        wood_->setNextAnimation(look);
    } else {
        wood_->setAnimation(look);
    }
}

void WoodNodeAdapter::setMold(Mold& mold, int slot) {
    if (Node* part = wood_->getNodeByName(getMoldPartName(slot))) {
        // The slot's former mold goes first, so that two never overlap.
        part->removeAllChildren();
        dynamic_cast<MoldNodeAdapter&>(mold.getAdapter()).setNewParent(*part);
    }
}

void WoodNodeAdapter::setFungling(GameObject::Fungling& fungling, int slot) {
    Node* part = wood_->getNodeByName(getFunglingPartName(slot));
    // An aerial creature is not hung on the log.
    if (part && fungling.getState() != GameObject::StateId::Aerial) {
        part->addChild(dynamic_cast<FunglingNodeAdapter&>(fungling.getAdapter()).getRootNode());
    }
}
