/*
 * Passes the wanted visibility on to the device's banner only when the two differ.
 */
#include "foundation/ads/BannerAd.h"

#include "platform/Services.h"

BannerAd::BannerAd(BannerType type, std::string adUnitId, int /*x*/, int /*y*/)
    : adUnitId_(std::move(adUnitId)), impl_(platform::services().ads->createBanner()) {
    impl_->initialize(type, adUnitId_);
}

void BannerAd::update() {
    if (impl_->isShown() == wantsVisible_) {
        return;
    }
    impl_->show(wantsVisible_);
    if (wantsVisible_) {
        // Each change from hidden to shown requests an ad anew.
        impl_->loadAd();
    }
}
