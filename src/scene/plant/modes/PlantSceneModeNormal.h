#pragma once

#include "scene/plant/modes/PlantSceneMode.h"

/// Every finger harvests what it taps or passes over.
class PlantSceneModeNormal final : public PlantSceneMode {
public:
    using PlantSceneMode::PlantSceneMode;

    void layoutUi() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
};
