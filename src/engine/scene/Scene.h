#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what is on screen. A scene that the director brings in gets onEnter(), onEnterTransitionDidFinish()
/// and the custom event Director::NewRunningSceneEvent once each, in that order.
class Scene : public Layer {
public:
    /// The scene is now the running one: at once after a plain replacement, or when the fade has ended.
    virtual void onEnterTransitionDidFinish() {}
};

}  // namespace engine
