/*
 * Runs the video as a state machine that update() drives, one state a frame. The full path is
 * Start, Load, WaitForLoad, Show, WaitForShow, ShowResult, WaitForResult and Close; a ready video
 * skips the loading, and a failure goes through ShowError to WaitForResult. From there the
 * message's callback, not update(), moves on to Close. Sound is suspended in start() and resumed
 * in close(), while the rotation lock follows onEnter() and onExit().
 */
#include "quest/assistance/PlayRewardedVideo.h"

#include "engine/scene/Director.h"
#include "foundation/ads/AdManager.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/sound/SoundManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/messages/MessageManager.h"
#include "ui/web/NowLoading.h"

using namespace engine;

namespace {

constexpr const char* LoadingAnimPath = "gr/anim/common/connect_info.bin";
constexpr const char* ErrorMessageId = "ERROR_REWARDED_VIDEO";

}  // namespace

bool PlayRewardedVideo::init(Result rewarded, Result notRewarded) {
    rewarded_ = std::move(rewarded);
    notRewarded_ = std::move(notRewarded);
    video_ = AdManager::getInstance().rewarded_video();
    loading_ = NowLoading::create(LoadingAnimPath);
    DialogUtils::showAsModal(loading_);
    // Returning false declines the touch, and stopping the event keeps it from listeners further
    // down.
    addTouchListener()->onBegan = [](const Touch&, Event& event) {
        event.stopPropagation();
        return false;
    };
    return true;
}

void PlayRewardedVideo::onEnter() {
    Node::onEnter();
    DeviceRotationManager::getInstance().disable();
    if (video_) {
        video_->setPlayerRunning(true);
    }
    scheduleUpdate();
}

void PlayRewardedVideo::onExit() {
    Node::onExit();
    DeviceRotationManager::getInstance().enable();
    if (video_) {
        video_->setPlayerRunning(false);
    }
    unscheduleUpdate();
}

void PlayRewardedVideo::update(float) {
    // start() sends a null video to ShowError, so the states that use video_ unchecked are not
    // reached without one.
    switch (state_) {
        case State::Start: return start();
        case State::Load: video_->loadAd(); return setNextState(State::WaitForLoad);
        case State::WaitForLoad: return waitForLoad();
        case State::Show: video_->showAd(); return setNextState(State::WaitForShow);
        case State::WaitForShow: return waitForShow();
        case State::ShowResult: return showResult();
        case State::WaitForResult: return;
        case State::Close: return close();
        case State::ShowError: return showError();
    }
}

void PlayRewardedVideo::start() {
    rktlib::SoundManager::getInstance().suspend();
    if (!video_) {
        setNextState(State::ShowError);
    } else if (video_->isReady()) {
        setNextState(State::Show);
    } else {
        // A load that is already under way, such as a preload, is waited for instead of being
        // started again.
        setNextState(video_->isLoading() ? State::WaitForLoad : State::Load);
    }
}

void PlayRewardedVideo::waitForLoad() {
    if (video_->isLoading()) {
        return;
    }
    if (video_->isLoadingAdSucceeded()) {
        setNextState(State::Show);
    } else {
        fail(video_->getLastErrorCodeForLoadingAd());
    }
}

void PlayRewardedVideo::waitForShow() {
    if (!video_->isFinished()) {
        return;
    }
    if (video_->isShowingAdSucceeded()) {
        setNextState(State::ShowResult);
    } else {
        fail(video_->getLastErrorCodeForShowingAd());
    }
}

void PlayRewardedVideo::fail(std::int64_t errorCode) {
    errorCode_ = errorCode;
    setNextState(State::ShowError);
}

// Here and in showError() the state changes first, because a message that cannot be built calls back at once.
void PlayRewardedVideo::showResult() {
    const Result& result = video_->isRewarded() ? rewarded_ : notRewarded_;
    const auto finish = [this, action = result.action](int) {
        action();
        setNextState(State::Close);
    };
    // In the reverse order, the Close set by an immediate callback would be overwritten with
    // WaitForResult, and the node would never remove itself.
    setNextState(State::WaitForResult);
    MessageDialogFactory::show(result.messageId, guarded(this, finish));
}

void PlayRewardedVideo::showError() {
    // Built before setNextState() overwrites previousState_, which still names the step that
    // failed. A load that fails with code 2 in WaitForLoad gives "3-2" and the id
    // "ERROR_REWARDED_VIDEO_3-2"; a null video gives "1-0". When no message has that id, the
    // general one is shown, with the same code.
    const std::string code = fmt::format("{}-{}", static_cast<int>(previousState_), errorCode_);
    const std::string specificId = fmt::format("{}_{}", ErrorMessageId, code);
    const std::string id = MessageManager::getInstance().isMessageAvailable(specificId) ? specificId : ErrorMessageId;
    setNextState(State::WaitForResult);
    MessageDialogFactory::show(id, guarded(this, [this](int) { setNextState(State::Close); }), code);
}

void PlayRewardedVideo::close() {
    if (loading_) {
        loading_->close();
    }
    rktlib::SoundManager::getInstance().resume();
    Director::getInstance().getEventDispatcher().cancelAllTouches();
    // Comes last, because leaving the parent may destroy this node.
    removeFromParent();
}
