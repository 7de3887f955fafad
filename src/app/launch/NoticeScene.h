#pragma once

#include "app/launch/WhiteScene.h"
#include "foundation/CreateFunc.h"

/// Shows the notice between the studio's logo and the title. After its first second a tap cuts it short.
class NoticeScene : public WhiteScene, public rktlib::create_func<NoticeScene> {
public:
    bool init();

protected:
    engine::Node* createContents() const override;
    void updateScene(float dt) override;

private:
    enum class State { Waiting, Accepting, Leaving };

    void setState(State state);

    State state_ = State::Waiting;
    float secondsInState_ = 0;
};
