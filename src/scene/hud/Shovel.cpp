/*
 * Hangs a creature of its own into the shovel's picture and gives it the state of the one being
 * replanted, by way of serialization.
 */
#include "scene/hud/Shovel.h"

#include "animation/AnimationSpriteNode.h"
#include "rules/log/Fungling.h"
#include "scene/plant/FunglingNodeAdapter.h"

namespace {

constexpr const char* ShovelAnimPath = "gr/anim/replant/scop.bin";

}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete Fungling
// type to delete it.
Shovel::Shovel() = default;

Shovel::~Shovel() = default;

bool Shovel::init() {
    AnimationSpriteNode* picture = AnimationSpriteNode::createOrEmpty(ShovelAnimPath);
    addChild(picture);
    auto adapter = std::make_unique<FunglingNodeAdapter>(nullptr);
    // The root node must be taken before the adapter is moved away below, which leaves the pointer
    // empty.
    picture->part("null_fungling")->addChild(adapter->getRootNode());
    carried_ = std::make_unique<GameObject::Fungling>(0, std::move(adapter));
    return true;
}

void Shovel::setFungling(GameObject::Fungling& original) {
    carried_->deserializeFromState(original.serializeToState());
}
