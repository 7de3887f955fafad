#pragma once

#include <optional>

#include "scene/plant/Garden.h"
#include "scene/plant/modes/PlantSceneMode.h"

/// The first finger lifts a creature on the shovel and drops it on another slot; the two slots change contents.
class PlantSceneModeReplantFungling final : public PlantSceneMode {
public:
    using PlantSceneMode::PlantSceneMode;

    void layoutUi() override;
    void updateFrame() override;
    void leave() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool isCarrying(const engine::Touch& touch) const;
    /// Whether the shovel is over another slot, on a log that the creature may go to.
    bool hasAllowedTarget() const;
    void moveShovel(const engine::Touch& touch);
    void endReplanting();
    void resetFunglingLooks();

    std::optional<Garden::Place> source_;
    std::optional<Garden::Place> target_;
};
