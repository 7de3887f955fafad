/*
 * Shows one table of logs in a stretching window and lets scripts point a finger at its rows or
 * its close button. The delegate supplies the rows and handles taps; this class places the table,
 * refits it each frame and fades it on leaving.
 */
#include "scene/dialogs/EquipmentList.h"

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "quest/script/ScriptManager.h"
#include "scene/hud/FpPanel.h"
#include "ui/dialogs/Finger.h"

using namespace engine;

namespace {

const ElasticDialog::Files WindowFiles = {"gr/anim/window/window_top_equip.bin", "gr/anim/window/window_center.bin",
                                          "gr/anim/window/window_bottom.bin", "gr/anim/window/window_back.bin"};

constexpr Vec2 CloseFingerOffset{26, 0};
constexpr Vec2 RowFingerOffset{0, -60};
constexpr int RowFingerZOrder = 1000;

}  // namespace

bool EquipmentList::init(GameEnums::PlantType plant, std::shared_ptr<PlantLogic> log, CloseCallback onClose) {
    if (!ElasticDialog::init(WindowFiles, std::move(onClose))) {
        return false;
    }
    delegate_ = std::make_unique<EquipmentListTableViewDelegate>(*this, plant, std::move(log), CellAnimPath);
    table_ = delegate_->createTable();
    getContentsNode()->addChild(table_, ListZOrder);
    fitView(*table_, getContentsRect());
    addChild(FpPanel::create(getTopNode()));
    // Registered once the delegate and the table exist, because showFinger uses both without
    // checking them.
    ScriptManager::getInstance().registerTutor("PlantSetList", this);
    return true;
}

void EquipmentList::update(float dt) {
    ElasticDialog::update(dt);
    // Follows the base update so that the table takes this frame's contents area, not the last
    // one's.
    fitView(*table_, getContentsRect());
    updateScrollArrows(*table_);
}

void EquipmentList::leave() {
    table_->runAction(actions::fadeOut(StretchSeconds));
    ElasticDialog::leave();
}

bool EquipmentList::showFinger(Finger* finger, const std::vector<int>& params) {
    const int spot = spotOf(params);
    if (spot == CloseSpot) {
        finger->setVisible(isWaiting());
        return pointAtWidget(*finger, CancelButtonName, CloseFingerOffset);
    }
    // getIndexOf answers 0 for a log that is not listed, so the finger then goes to the first row.
    // False is returned only when the table has no cell at that index.
    const Node* cell = table_->cellAtIndex(delegate_->getIndexOf(spot));
    if (!cell) {
        return false;
    }
    const Vec2 middle = cell->getPosition() + delegate_->cellSizeForTable(table_).center();
    finger->pointAt(*cell->getParent(), middle, RowFingerOffset);
    finger->setLocalZOrder(RowFingerZOrder);
    return true;
}
