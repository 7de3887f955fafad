#pragma once

#include "engine/base/Clock.h"
#include "platform/AdService.h"

/// The video that earns the helper's assistance. Every answer comes from the device at the moment of the call.
class RewardedVideoAd {
public:
    explicit RewardedVideoAd(std::string adUnitId);

    /// Requests a video, unless one was requested in the last five minutes and `force` is false, or a player runs.
    void preloadAd(bool force);
    /// A video that loaded while the player waits for a showing to end would hide that end, so that the player waited
    /// for ever. A showing sends the game to the background, and its return asks for a preload.
    void setPlayerRunning(bool running) { isPlayerRunning_ = running; }
    void loadAd();
    void showAd() { impl_->showAd(); }

    bool isReady() const { return impl_->isReady(); }
    bool isLoading() const { return impl_->isLoading(); }
    /// The showing has used the video up, or none is loaded.
    bool isFinished() const { return !isReady(); }
    bool isRewarded() const { return impl_->isRewarded(); }
    bool isLoadingAdSucceeded() const { return impl_->isLoadingAdSucceeded(); }
    std::int64_t getLastErrorCodeForLoadingAd() const { return impl_->getLastErrorCodeForLoadingAd(); }
    bool isShowingAdSucceeded() const { return impl_->isShowingAdSucceeded(); }
    std::int64_t getLastErrorCodeForShowingAd() const { return impl_->getLastErrorCodeForShowingAd(); }

private:
    static constexpr std::chrono::seconds PreloadInterval{300};

    std::string adUnitId_;
    engine::Clock::TimePoint lastRequest_ = engine::Clock::now();
    std::unique_ptr<platform::RewardedVideoAdImpl> impl_;
    bool isPlayerRunning_ = false;
};
