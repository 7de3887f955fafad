#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class NowLoading;
class RewardedVideoAd;

/// Loads and shows one rewarded video and reports how it ended, a step a frame. Meanwhile the game takes no input, is
/// silent and does not rotate. It starts when it is put on the modal layer, and removes itself.
class PlayRewardedVideo : public engine::Node, public rktlib::create_func<PlayRewardedVideo> {
public:
    /// A message, and what happens when the player closes it.
    struct Result {
        std::string messageId;
        std::function<void()> action;
    };

    bool init(Result rewarded, Result notRewarded);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    /// The numbers appear in error messages and their ids.
    enum class State {
        Start = 1,
        Load = 2,
        WaitForLoad = 3,
        Show = 4,
        WaitForShow = 5,
        ShowResult = 6,
        WaitForResult = 7,
        Close = 8,
        ShowError = 9,
    };

    void setNextState(State state) { previousState_ = std::exchange(state_, state); }
    void start();
    void waitForLoad();
    void waitForShow();
    void fail(std::int64_t errorCode);
    void showResult();
    void showError();
    void close();

    State state_ = State::Start;
    State previousState_ = State::Start;
    Result rewarded_;
    Result notRewarded_;
    RewardedVideoAd* video_ = nullptr;  ///< null when the device has no ads
    engine::RefPtr<NowLoading> loading_;
    std::int64_t errorCode_ = 0;
};
