#pragma once

#include "app/launch/WhiteScene.h"
#include "foundation/CreateFunc.h"

/// The first scene: the studio's logo for a second, then the notice.
class LaunchScreen : public WhiteScene, public rktlib::create_func<LaunchScreen> {
public:
    void onEnter() override;

protected:
    engine::Node* createContents() const override;
};
