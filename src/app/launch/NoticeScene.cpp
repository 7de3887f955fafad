/*
 * Shows the notice text and times it with a small state machine that updateScene() advances. A
 * touch leads on to the title only while the state is Accepting. Left alone, the scene fades out
 * after a little more than five seconds, one in Waiting and four in Accepting.
 */
#include "app/launch/NoticeScene.h"

#include "app/title/TitleScene.h"
#include "foundation/text/LabelUtils.h"

using namespace engine;

namespace {

constexpr float WaitingSeconds = 1;
constexpr float AcceptingSeconds = 4;
constexpr float FontSize = 30;

}  // namespace

bool NoticeScene::init() {
    if (!WhiteScene::init()) {
        return false;
    }
    stopBgm();
    addTouchListener()->onBegan = [this](const Touch&, Event& event) {
        if (state_ == State::Accepting) {
            fadeTo(TitleScene::createScene);
        }
        // Stopped in every state, so that an ignored touch does not travel on either.
        event.stopPropagation();
        return false;
    };
    return true;
}

Node* NoticeScene::createContents() const {
    Label* notice = LabelUtils::createLabelWithKey("NOTICE", FontSize, {0.5f, 0.5f}, Color3::Black);
    notice->setScale(getUiScale());
    return notice;
}

void NoticeScene::updateScene(float dt) {
    if (state_ == State::Waiting && secondsInState_ > WaitingSeconds) {
        setState(State::Accepting);
    } else if (state_ == State::Accepting && secondsInState_ > AcceptingSeconds) {
        setState(State::Leaving);
        fadeTo(TitleScene::createScene);
    }
    // Added after the checks, so a state entered in this frame starts with dt on its clock, not
    // with zero.
    secondsInState_ += dt;
}

void NoticeScene::setState(State state) {
    state_ = state;
    secondsInState_ = 0;
}
