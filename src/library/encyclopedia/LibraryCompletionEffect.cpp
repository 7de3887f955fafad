/*
 * Plays one log's completion animation over a dimmed screen and then closes the dialog with
 * ResultCancel. init() schedules setup() after a short delay, setup() adds the animation with the
 * log's title, and wait() closes once it has stopped playing.
 */
#include "library/encyclopedia/LibraryCompletionEffect.h"

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "foundation/data/GameDataManager.h"
#include "library/encyclopedia/LibraryCommon.h"

using namespace engine;

namespace {

constexpr const char* AnimPath = "gr/anim/library/complete.bin";
constexpr float DelaySeconds = 0.5f;

}  // namespace

DialogBase* LibraryCompletionEffect::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    const auto woodId = numberAt<std::uint32_t>(args, 0);
    // A missing or unreadable number fails the first test, so the lookup never dereferences an
    // empty optional.
    const bool known = woodId && GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, *woodId);
    return known ? create(*woodId, std::move(onClose)) : nullptr;
}

bool LibraryCompletionEffect::init(std::uint32_t woodId, CloseCallback onClose) {
    if (!DialogBase::init(std::move(onClose), Background::Dimmed)) {
        return false;
    }
    relayoutEveryFrame_ = true;
    // While this sequence runs, hasEntered() returns false. wait() reads animation_ without a null
    // check, so it relies on setup() having run before it.
    runAction(actions::sequence(actions::delay(DelaySeconds), actions::call([this, woodId] { setup(woodId); })));
    return true;
}

void LibraryCompletionEffect::setup(std::uint32_t woodId) {
    animation_ = AnimationSpriteNode::createOrEmpty(AnimPath);
    LibraryCommon::showWoodTitle(animation_, woodId);
    getContentsNode()->addChild(animation_);
}

void LibraryCompletionEffect::wait() {
    if (!animation_->isPlaying()) {
        closeDialog(ResultCancel);
    }
}
