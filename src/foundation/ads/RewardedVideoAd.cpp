#include "foundation/ads/RewardedVideoAd.h"

#include "platform/Services.h"

RewardedVideoAd::RewardedVideoAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), impl_(platform::services().ads->createRewardedVideo()) {}

void RewardedVideoAd::preloadAd(bool force) {
    const auto now = engine::Clock::now();
    if (isPlayerRunning_) {
        return;
    }
    if (force || now - lastRequest_ >= PreloadInterval) {
        loadAd();
    } else if (now < lastRequest_) {
        // The clock went back; without this the wait would last until it had caught up.
        lastRequest_ = now;
    }
}

void RewardedVideoAd::loadAd() {
    lastRequest_ = engine::Clock::now();
    impl_->loadAd(adUnitId_);
}
