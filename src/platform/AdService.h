#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// The kinds of banner a device can show.
enum class BannerType { Standard, Smart };

/// A banner's size, in the device's pixels.
struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};

/// The device's banner view. This class itself is a banner of no size that nobody sees.
class BannerAdImpl {
public:
    virtual ~BannerAdImpl() = default;

    virtual void initialize(BannerType, const std::string& /*adUnitId*/) {}
    virtual void loadAd() {}
    virtual void pause() {}
    virtual void resume() {}
    virtual void show(bool /*visible*/) {}
    virtual bool isShown() { return false; }
    virtual AdSize getAdSizeInPixels() { return {}; }
};

/// The device's rewarded video, which is polled and never calls back. This class itself never loads one.
class RewardedVideoAdImpl {
public:
    virtual ~RewardedVideoAdImpl() = default;

    virtual void loadAd(const std::string& /*adUnitId*/) {}
    virtual void showAd() {}
    /// True from the end of a successful load to the end of the showing.
    virtual bool isReady() { return false; }
    virtual bool isLoading() { return false; }
    virtual bool isRewarded() { return false; }
    virtual bool isLoadingAdSucceeded() { return false; }
    virtual std::int64_t getLastErrorCodeForLoadingAd() { return 0; }
    virtual bool isShowingAdSucceeded() { return false; }
    virtual std::int64_t getLastErrorCodeForShowingAd() { return 0; }
};

/// Makes the device's side of each kind of ad.
class AdService {
public:
    virtual ~AdService() = default;

    virtual std::unique_ptr<BannerAdImpl> createBanner() { return std::make_unique<BannerAdImpl>(); }
    virtual std::unique_ptr<RewardedVideoAdImpl> createRewardedVideo() {
        return std::make_unique<RewardedVideoAdImpl>();
    }
};

}  // namespace platform
