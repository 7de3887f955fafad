/*
 * Keeps at most one banner and one rewarded video, and makes them only between initialize() and
 * reset(). Showing and hiding merely record a wish on the banner; update() has to be called again
 * and again to carry it to the device.
 */
#include "foundation/ads/AdManager.h"

AdManager& AdManager::getInstance() {
    // Never destroyed: the device's side of an ad may be gone by the time the process exits.
    static auto* const instance = new AdManager;
    return *instance;
}

void AdManager::initialize(const std::string& /*appId*/) {
    started_ = true;
}

void AdManager::reset() {
    started_ = false;
    banner_.reset();
    rewardedVideo_.reset();
}

void AdManager::update() {
    if (banner_) {
        banner_->update();
    }
}

// Once started, this destroys the previous video, so a pointer from rewarded_video() must not be
// kept across this call or reset().
void AdManager::setRewardedVideo(const std::string& adUnitId) {
    if (started_) {
        rewardedVideo_ = std::make_unique<RewardedVideoAd>(adUnitId);
    }
}

void AdManager::setBannerAd(const std::string& adUnitId, int x, int y) {
    if (started_) {
        banner_ = std::make_unique<BannerAd>(BannerAd::BannerType::Standard, adUnitId, x, y);
    }
}

void AdManager::showBannerAd(const std::string& adUnitId, int x, int y) {
    if (!banner_ || banner_->adUnitId() != adUnitId) {
        setBannerAd(adUnitId, x, y);
    }
    // Still null if initialize() has not run.
    if (banner_) {
        banner_->show(true);
    }
}

void AdManager::hideBannerAd() {
    if (banner_) {
        banner_->show(false);
    }
}

platform::AdSize AdManager::getBannerAdSizeInPixels() const {
    return banner_ ? banner_->getAdSizeInPixels() : platform::AdSize{};
}
