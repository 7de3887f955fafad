/*
 * Draws one log's state into a set of named animation parts and turns a tap into the matching
 * action. setNewWoodId redraws everything and is used both for a new row and for a recycled one,
 * while update refreshes just the two marks. Purchases and the log window end in callbacks that
 * call setup again, so the row shows the new state.
 */
#include "scene/dialogs/EquipmentListCell.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/dialogs/EquipmentDialogUtils.h"
#include "scene/dialogs/WoodDialog.h"
#include "scene/dialogs/WoodDisplay.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

using namespace engine;
using GameEnums::ItemType;

namespace {

constexpr float LockFontSize = 32;

const ItemState& getWoodItemState(std::uint32_t woodId) {
    return Inventory::getInstance().getItemState(ItemType::Wood, woodId);
}

}  // namespace

bool EquipmentListCell::init(std::uint32_t woodId, std::shared_ptr<PlantLogic> log, const std::string& cellAnimPath) {
    log_ = std::move(log);
    cellNode_ = AnimationSpriteNode::createOrEmpty(cellAnimPath);
    inUseMark_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(cellNode_, "in_use");
    newMark_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(cellNode_, "notification");
    setCascadeOpacityEnabled(true);
    addChild(cellNode_);
    // Comes last because setup draws into cellNode_ and the marks found above.
    setNewWoodId(woodId);
    return true;
}

void EquipmentListCell::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void EquipmentListCell::onExit() {
    Node::onExit();
    unscheduleUpdate();
}

void EquipmentListCell::update(float) {
    updateMarks();
}

void EquipmentListCell::setNewWoodId(std::uint32_t woodId) {
    woodId_ = woodId;
    setup();
}

void EquipmentListCell::setup() {
    setupLockState();
    updateMarks();
    WoodDisplay::setupWoodName(*cellNode_, woodId_);
}

void EquipmentListCell::setupLockState() {
    const ItemState& state = getWoodItemState(woodId_);
    // Both parts are set either way, shown or hidden, because a recycled row still carries the
    // look of its previous log.
    setPartVisible(WoodDisplay::GradeNodeName, state.isOwned());
    setPartVisible("unlock", state.isNormal());
    WoodDisplay::setupLock(*cellNode_, ItemType::Wood, woodId_, LockFontSize);
    if (state.isOwned()) {
        WoodDisplay::setupGradeDisplay(*cellNode_, woodId_);
    } else if (state.isNormal()) {
        WoodDisplay::setupPrice(*cellNode_->partRecursive<AnimationSpriteNode>("shop_button_create"), ItemType::Wood,
                                woodId_);
    }
}

void EquipmentListCell::setPartVisible(const std::string& name, bool visible) {
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(cellNode_, name)->setVisible(visible);
}

void EquipmentListCell::updateMarks() {
    // Compared anew each frame, so when the box changes its log the mark leaves one row and
    // appears on the other without any message between them.
    inUseMark_->setVisible(log_->getWoodId() == woodId_);
    // A log that is no longer new itself still shows the mark while any piece of its equipment is.
    newMark_->setVisible(getWoodItemState(woodId_).isNotified() || areRelatedEquipmentsNotified());
}

bool EquipmentListCell::areRelatedEquipmentsNotified() const {
    for (const ItemType type : GameEnums::EquipmentTypes) {
        for (const std::uint32_t id : GameDataManager::getInstance().getWoodRelatedEquipmentIds(woodId_, type)) {
            if (Inventory::getInstance().getItemState(type, id).isNotified()) {
                return true;
            }
        }
    }
    return false;
}

void EquipmentListCell::touch() {
    cellNode_->setAnimation("on");
    // An owned log opens its window and a normal one goes to the purchase. In any other state the
    // tap only plays the animation and clears the marks.
    if (const ItemState& state = getWoodItemState(woodId_); state.isOwned()) {
        DialogUtils::showAsModal(WoodDialog::create(log_, woodId_, guarded(this, [this](int) { setup(); })));
    } else if (state.isNormal()) {
        develop();
    }
    confirm();
}

// The list may still glide under the dialogs and give this row to another log, so the callbacks keep the id.
void EquipmentListCell::develop() {
    const auto done = [refresh = guarded(this, [this] { setup(); }), log = log_, woodId = woodId_](bool owned) {
        // Redraws whichever log the row shows by now, while the lines below use the captured id.
        // If log 3 was tapped and the row has since passed to log 5, the row is redrawn as 5 but 3
        // is offered for the box.
        refresh();
        // The box is asked for its log only now, as it may have changed while the dialogs were
        // open. Nothing is offered after a failed purchase or when the log is already in place.
        if (owned && log->getWoodId() != woodId) {
            WoodDisplay::confirmChange([log, woodId] { log->setEquipment(ItemType::Wood, woodId); });
        }
    };
    EquipmentDialogUtils::showDevelopEquipmentDialog(ItemType::Wood, woodId_, done);
}

void EquipmentListCell::confirm() {
    Inventory& inventory = Inventory::getInstance();
    inventory.confirm(ItemType::Wood, woodId_);
    for (const ItemType type : GameEnums::EquipmentTypes) {
        for (const std::uint32_t id : GameDataManager::getInstance().getWoodRelatedEquipmentIds(woodId_, type)) {
            inventory.confirm(type, id);
        }
    }
    // Shows the result at once instead of at the next update.
    updateMarks();
}
