#pragma once

#include <memory>
#include <string>

#include "foundation/ads/BannerAd.h"
#include "foundation/ads/RewardedVideoAd.h"

/// Owns the banner and the rewarded video. It creates neither before initialize().
class AdManager {
public:
    static AdManager& getInstance();

    void initialize(const std::string& appId);
    /// Drops the banner and the video and starts nothing more until the next initialize().
    void reset();
    void update();

    void setRewardedVideo(const std::string& adUnitId);
    /// Null until setRewardedVideo() has made one.
    RewardedVideoAd* rewarded_video() { return rewardedVideo_.get(); }

    void setBannerAd(const std::string& adUnitId, int x, int y);
    /// Keeps the current banner if it has this unit id.
    void showBannerAd(const std::string& adUnitId, int x, int y);
    void hideBannerAd();
    platform::AdSize getBannerAdSizeInPixels() const;

private:
    bool started_ = false;
    std::unique_ptr<BannerAd> banner_;
    std::unique_ptr<RewardedVideoAd> rewardedVideo_;
};
