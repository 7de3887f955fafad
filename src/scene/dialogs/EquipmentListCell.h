#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

class AnimationSpriteNode;
class PlantLogic;

/// One row of a log list: a kind of log with its lock, its price or its grade. A tap develops it or opens its window.
class EquipmentListCell : public engine::Node, public rktlib::create_func<EquipmentListCell> {
public:
    /// `log` is the box that the row acts on.
    bool init(std::uint32_t woodId, std::shared_ptr<PlantLogic> log, const std::string& cellAnimPath);
    void onEnter() override;
    void onExit() override;
    /// Keeps the marks in step with the box and the inventory.
    void update(float dt) override;

    void setNewWoodId(std::uint32_t woodId);
    void touch();
    std::uint32_t getWoodId() const { return woodId_; }

private:
    void setup();
    void setupLockState();
    void updateMarks();
    void setPartVisible(const std::string& name, bool visible);
    bool areRelatedEquipmentsNotified() const;
    void develop();
    /// Clears the new marks of the log and of all its equipment.
    void confirm();

    std::uint32_t woodId_ = 0;
    std::shared_ptr<PlantLogic> log_;
    engine::RefPtr<AnimationSpriteNode> cellNode_;
    engine::RefPtr<engine::Node> inUseMark_;
    engine::RefPtr<engine::Node> newMark_;
};
