#pragma once

#include "scene/plant/modes/PlantSceneMode.h"

/// A tap locks a grown creature against the harvest, or frees it again. The locked ones are tinted green.
class PlantSceneModeLockFungling final : public PlantSceneMode {
public:
    using PlantSceneMode::PlantSceneMode;

    void layoutUi() override;
    void updateFrame() override;
    bool onTouchBegan(const engine::Touch& touch) override;
};
