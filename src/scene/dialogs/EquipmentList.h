#pragma once

#include "foundation/CreateFunc.h"
#include "scene/dialogs/EquipmentListTableViewDelegate.h"
#include "ui/dialogs/ElasticDialog.h"
#include "ui/dialogs/ITutor.h"

/// The list of the kinds of log that fit one box, for a screen that shows one log.
class EquipmentList : public ElasticDialog, public ITutor, public rktlib::create_func<EquipmentList> {
public:
    static constexpr const char* CellAnimPath = "gr/anim/window/ui_shop_button_L.bin";
    static constexpr int CloseSpot = -1;

    bool init(GameEnums::PlantType plant, std::shared_ptr<PlantLogic> log, CloseCallback onClose = {});
    void update(float dt) override;

    /// CloseSpot, or the id of a log.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

protected:
    void leave() override;

private:
    std::unique_ptr<EquipmentListTableViewDelegate> delegate_;
    engine::RefPtr<MultiColumnTableView> table_;
};
