#include "ui/widgets/AnimUi.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/sound/SoundManager.h"
#include "ui/widgets/UiTable.h"

AnimUi::AnimUi(std::string partName, const std::shared_ptr<UiTable>& owner, AnimationSpriteNode* node)
    : name(std::move(partName)), owner_(owner), node_(node) {}

void AnimUi::releaseAnimNode() {
    if (const auto node = std::exchange(node_, {}).lock()) {
        node->removeAllEventListeners();
    }
}

bool AnimUi::isHit(const engine::Touch& touch) const {
    return getNode() && getNode()->isHit(touch);
}

void AnimUi::decided() {
    if (const auto owner = owner_.lock()) {
        owner->reportEvent(*this, UiTable::EventType::Decided, 0);
    }
}

void AnimUi::playDefaultSe() const {
    if (soundEnabled) {
        rktlib::SoundManager::getInstance().playSe("Select");
    }
}

void AnimUi::notifyOwner() const {
    // A copy, because the callback may replace itself.
    if (const auto callback = onDecided) {
        callback(*this);
    }
}
