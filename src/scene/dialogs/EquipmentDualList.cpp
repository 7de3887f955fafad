/*
 * Builds two independent pairs of delegate and table, one for each kind of plant, and lays them
 * out next to each other in a single window. Each frame the window updates first and both tables
 * are then fitted to its contents area.
 */
#include "scene/dialogs/EquipmentDualList.h"

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "scene/hud/FpPanel.h"

using namespace engine;
using GameEnums::PlantType;

namespace {

const ElasticDialog::Files WindowFiles = {"gr/anim/window/window_top_equip_w.bin", "gr/anim/window/window_center_w.bin",
                                          "gr/anim/window/window_bottom_w.bin", "gr/anim/window/window_back_w.bin"};

}  // namespace

bool EquipmentDualList::init(std::shared_ptr<PlantLogic> originalLog, std::shared_ptr<PlantLogic> seasonalLog,
                             CloseCallback onClose) {
    if (!ElasticDialog::init(WindowFiles, std::move(onClose))) {
        return false;
    }
    original_ = createList(PlantType::Original, std::move(originalLog));
    seasonal_ = createList(PlantType::Seasonal, std::move(seasonalLog));
    updateTables();
    addChild(FpPanel::create(getTopNode()));
    return true;
}

EquipmentDualList::List EquipmentDualList::createList(PlantType plant, std::shared_ptr<PlantLogic> log) {
    auto delegate = std::make_unique<EquipmentListTableViewDelegate>(*this, plant, std::move(log), CellAnimPath);
    MultiColumnTableView* table = delegate->createTable();
    getContentsNode()->addChild(table, ListZOrder);
    // Moving the unique_ptr leaves the delegate at the same address, so the pointers given to the
    // table in createTable stay valid.
    return {std::move(delegate), table};
}

void EquipmentDualList::update(float dt) {
    ElasticDialog::update(dt);
    updateTables();
}

void EquipmentDualList::updateTables() {
    Rect area = getContentsRect();
    fitView(*original_.table, area);
    // The second list is the same area moved right by one column: with x = 20 and a pitch of 300
    // it starts at 320. `area` is changed, so the original list must be fitted first.
    area.x += getColumnPitch();
    fitView(*seasonal_.table, area);
}

void EquipmentDualList::leave() {
    for (const List* list : {&original_, &seasonal_}) {
        list->table->runAction(actions::fadeOut(StretchSeconds));
    }
    ElasticDialog::leave();
}
