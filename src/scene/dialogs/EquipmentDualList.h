#pragma once

#include "foundation/CreateFunc.h"
#include "scene/dialogs/EquipmentListTableViewDelegate.h"
#include "ui/dialogs/ElasticDialog.h"

/// The log lists of both boxes side by side, for a screen that shows both logs. Each list acts on its own box.
class EquipmentDualList : public ElasticDialog, public rktlib::create_func<EquipmentDualList> {
public:
    static constexpr const char* CellAnimPath = "gr/anim/window/ui_shop_button_L_w.bin";

    bool init(std::shared_ptr<PlantLogic> originalLog, std::shared_ptr<PlantLogic> seasonalLog,
              CloseCallback onClose = {});
    void update(float dt) override;

protected:
    void leave() override;

private:
    struct List {
        std::unique_ptr<EquipmentListTableViewDelegate> delegate;
        engine::RefPtr<MultiColumnTableView> table;
    };

    List createList(GameEnums::PlantType plant, std::shared_ptr<PlantLogic> log);
    void updateTables();

    List original_;
    List seasonal_;
};
