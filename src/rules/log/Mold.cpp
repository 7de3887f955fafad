/*
 * Runs one mold through birth, normal, vanish and none, and keeps its node in step. A birth or a
 * fatal hit starts an animation, and update moves the record on once that has finished, so it has
 * to be called regularly. The record is what gets saved and loaded; setMoldState sets the node up
 * from it.
 */
#include "rules/log/Mold.h"

#include <algorithm>

namespace {

using Phase = MoldState::Phase;

constexpr const char* NormalAnim = "normal";

}  // namespace

Mold::Mold(std::unique_ptr<IMoldNodeAdapter> adapter) : adapter_(std::move(adapter)) {
    adapter_->setVisible(false);
}

void Mold::birth(std::uint32_t type, int hitPoints) {
    // Birth is let through because setMoldState calls this after it has already copied in a record
    // of that state.
    if (record_.state != Phase::None && record_.state != Phase::Birth) {
        return;
    }
    record_ = {Phase::Birth, type, hitPoints, hitPoints};
    show("birth");
    adapter_->setOpacity(1, false);
}

void Mold::show(const char* animation) {
    adapter_->setVisible(true);
    adapter_->setMold(record_.type);
    adapter_->setAnimation(animation);
}

void Mold::update(bool fastForward) {
    if (record_.state == Phase::Birth) {
        // Skipped time waits for no animation, so the mold is grown at once.
        if (fastForward) {
            adapter_->setNextAnimation(NormalAnim);
            record_.state = Phase::Normal;
        } else if (!adapter_->isAnimationPlaying()) {
            adapter_->setAnimation(NormalAnim);
            record_.state = Phase::Normal;
        }
    } else if (record_.state == Phase::Vanish && (fastForward || !adapter_->isAnimationPlaying())) {
        record_.state = Phase::None;
    }
}

Mold::TapResult Mold::tap(float x, float y) {
    if (!isGrown() || !adapter_->isHit(x, y)) {
        return TapResult::Missed;
    }
    return damage(1) ? TapResult::Killed : TapResult::Hit;
}

bool Mold::damage(int amount) {
    // Raising the points to the amount first stops the result at 0: 2 points less 100 give 0, 3
    // less 1 give 2.
    record_.hitPoints = std::max(record_.hitPoints, amount) - amount;
    updateOpacity(false);
    if (record_.hitPoints == 0) {
        adapter_->setAnimation("vanish");
        record_.state = Phase::Vanish;
        return true;
    }
    adapter_->setAnimation("damaged");
    adapter_->setNextAnimation(NormalAnim);
    return false;
}

void Mold::recover() {
    if (isGrown() && record_.hitPoints < record_.maxHitPoints) {
        record_.hitPoints = record_.maxHitPoints;
        updateOpacity(true);
    }
}

void Mold::updateOpacity(bool animate) {
    // Saved hit points can be anything.
    const float strength = static_cast<float>(std::max(record_.hitPoints, 0)) + 1;
    // The added 1 avoids a division by zero and keeps a weak mold visible: with 1 of 3 points left
    // the opacity is 2/4.
    const float fullStrength = static_cast<float>(std::max(record_.maxHitPoints, 0)) + 1;
    adapter_->setOpacity(std::min(strength / fullStrength, 1.0f), animate);
}

void Mold::setMoldState(const MoldState& record) {
    record_ = record;
    switch (record_.state) {
        case Phase::None:
            adapter_->setVisible(false);
            record_.hitPoints = 0;
            break;
        case Phase::Birth: birth(record_.type, record_.hitPoints); break;
        case Phase::Normal: show(NormalAnim); break;
        case Phase::Vanish: break;
    }
}
