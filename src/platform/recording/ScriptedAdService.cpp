/*
 * Plays back ads as the shared script says, without timers or threads. The banner reads and writes
 * the script's fields directly. The video keeps its own state and moves on when it is asked:
 * showAd(), isReady() and isLoading() call settle(), which ends the step under way unless the
 * script holds it. The results are plain fields that settle() refreshes, so a caller must poll
 * first and read success, reward or error code afterwards.
 */
#include "platform/recording/ScriptedAdService.h"

namespace platform {
namespace {

using Outcome = ScriptedAdService::Outcome;

class ScriptedBanner final : public BannerAdImpl {
public:
    explicit ScriptedBanner(std::shared_ptr<ScriptedAdService> script) : script_(std::move(script)) {}

    void loadAd() override { ++script_->bannerLoads; }
    void show(bool visible) override { script_->bannerShown = visible; }
    bool isShown() override { return script_->bannerShown; }
    AdSize getAdSizeInPixels() override { return script_->bannerSize; }

private:
    std::shared_ptr<ScriptedAdService> script_;
};

class ScriptedVideo final : public RewardedVideoAdImpl {
public:
    explicit ScriptedVideo(std::shared_ptr<ScriptedAdService> script) : script_(std::move(script)) {}

    void loadAd(const std::string&) override {
        ++script_->videoLoads;
        state_ = State::Loading;
    }

    void showAd() override {
        ++script_->videoShowings;
        // Cleared first, so that a call with nothing loaded counts as a failed showing.
        shown_ = rewarded_ = false;
        if (settle() == State::Loaded) {
            state_ = State::Showing;
        }
    }

    // While held, an ad that is showing still counts as ready. Otherwise settle() has just ended
    // the showing, and the answer is false.
    bool isReady() override { return settle() == State::Loaded || state_ == State::Showing; }
    bool isLoading() override { return settle() == State::Loading; }
    bool isRewarded() override { return rewarded_; }
    bool isLoadingAdSucceeded() override { return loaded_; }
    std::int64_t getLastErrorCodeForLoadingAd() override { return loaded_ ? 0 : script_->errorCode; }
    bool isShowingAdSucceeded() override { return shown_; }
    std::int64_t getLastErrorCodeForShowingAd() override { return shown_ ? 0 : script_->errorCode; }

private:
    enum class State { Empty, Loading, Loaded, Showing };

    /// Ends the load or the showing that is under way.
    State settle() {
        if (script_->held) {
            return state_;
        }
        // One call ends one step at most. With LoadFails, Loading becomes Empty; with ShowFails
        // the load still succeeds, and the showing ends with both flags false.
        if (state_ == State::Loading) {
            loaded_ = script_->outcome != Outcome::LoadFails;
            state_ = loaded_ ? State::Loaded : State::Empty;
        } else if (state_ == State::Showing) {
            rewarded_ = script_->outcome == Outcome::Rewarded;
            shown_ = rewarded_ || script_->outcome == Outcome::Skipped;
            state_ = State::Empty;
        }
        return state_;
    }

    std::shared_ptr<ScriptedAdService> script_;
    State state_ = State::Empty;
    bool loaded_ = false;
    bool shown_ = false;
    bool rewarded_ = false;
};

}  // namespace

std::unique_ptr<BannerAdImpl> ScriptedAdService::createBanner() {
    ++bannersCreated;
    // The service must be owned by a shared_ptr, or shared_from_this() throws.
    return std::make_unique<ScriptedBanner>(shared_from_this());
}

std::unique_ptr<RewardedVideoAdImpl> ScriptedAdService::createRewardedVideo() {
    return std::make_unique<ScriptedVideo>(shared_from_this());
}

}  // namespace platform
