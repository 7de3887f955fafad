#pragma once

#include "platform/AdService.h"

/// A banner that the game wants shown or hidden; update() brings the device in line with that wish.
class BannerAd {
public:
    using BannerType = platform::BannerType;

    /// The position is a hint that no device takes yet: each places the view itself.
    BannerAd(BannerType type, std::string adUnitId, int x, int y);

    const std::string& adUnitId() const { return adUnitId_; }
    void show(bool visible) { wantsVisible_ = visible; }
    void update();
    platform::AdSize getAdSizeInPixels() const { return impl_->getAdSizeInPixels(); }

private:
    std::string adUnitId_;
    std::unique_ptr<platform::BannerAdImpl> impl_;
    bool wantsVisible_ = false;
};
