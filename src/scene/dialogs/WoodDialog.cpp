/*
 * Shows one log with its pieces of equipment, and lets the player switch between pieces, develop
 * the next one and put the log into the box. For each equipment type an entry in equipParams_
 * holds the selection and the target of development; the display is drawn from these and from the
 * Inventory. A change of selection is first written to the log's state in the Inventory, and then
 * the running PlantLogic is told to set up its equipment. That PlantLogic may hold a different log
 * from the one shown, which decides whether the OK button is offered.
 */
#include "scene/dialogs/WoodDialog.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/Sprite.h"
#include "foundation/analytics/AttributionUtils.h"
#include "foundation/bridge/NetworkUtils.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/TexturePathUtils.h"
#include "foundation/text/LocalizeManager.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/dialogs/EquipmentDialogUtils.h"
#include "scene/dialogs/WoodDisplay.h"
#include "scene/hud/FpPanel.h"
#include "ui/banners/Storyboard.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using GameEnums::EquipmentTypes;
using GameEnums::ItemType;

namespace {

constexpr float LockFontSize = 28;
constexpr std::uint32_t DevelopFaceCell = 0xE1CFEA2A;
constexpr std::uint32_t CompleteFaceCell = 0x64FDF459;

constexpr Vec2 CloseFingerOffset{26, 0};
constexpr Vec2 DevelopFingerOffset{0, -26};

/// The player is asked for a review when this log first reaches this grade.
constexpr std::uint32_t ReviewWoodId = 0;
constexpr std::uint32_t ReviewGrade = 3;

// One side's button: the format of its part name, and the step by which it moves the selection.
struct Arrow {
    const char* nameFormat;
    int delta;
};
constexpr std::array Arrows{Arrow{WoodDialog::IconButtonLFormat, -1}, Arrow{WoodDialog::IconButtonRFormat, 1}};

std::string getPartName(const char* format, ItemType type) {
    // Part names count from 1 while the enum's value is used as it is, so a type of value 0 gets
    // the number 1. The format is a runtime argument, which fmt accepts only when wrapped in
    // runtime().
    return fmt::format(fmt::runtime(format), static_cast<int>(type) + 1);
}

void tryToCallInAppReviewApi(std::uint32_t woodId, std::uint32_t grade) {
    Inventory& inventory = Inventory::getInstance();
    // For this log, grade 2 asks nothing and grade 3 asks and sets the flag, after which grade 4
    // asks nothing more. Testing with >= still catches a player who passes grade 3 without the
    // flag having been set.
    if (woodId == ReviewWoodId && grade >= ReviewGrade && !inventory.getSystemFlag(SystemFlag::ReviewRequested)) {
        NetworkUtils::requestReview();
        inventory.setSystemFlag(SystemFlag::ReviewRequested, true);
    }
}

}  // namespace

std::string WoodDialog::getDialogAnimPath() {
    // The portrait layout needs a running scene that is not in landscape; with no scene running,
    // the landscape one is used.
    return BaseScene::getRunning() && !BaseScene::isLandscape() ? DialogAnimPathForPortrait
                                                                : DialogAnimPathForLandscape;
}

bool WoodDialog::init(std::shared_ptr<PlantLogic> log, std::uint32_t woodId, CloseCallback onClose) {
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create(getDialogAnimPath()))) {
        return false;
    }
    woodId_ = woodId;
    log_ = std::move(log);
    for (const ItemType type : EquipmentTypes) {
        equipParams_.try_emplace(type, woodId, type);
    }
    // Has to come before setupContents(), which looks up the develop and arrow buttons in this
    // table.
    getUiTable()->registerUi(window_, true);
    addChild(FpPanel::create(window_.get()));
    WoodDisplay::setupWoodName(*window_, woodId_);
    setupContents();
    ScriptManager::getInstance().registerTutor("WoodDialog", this);
    return true;
}

bool WoodDialog::isInBox() const {
    return log_->getWoodId() == woodId_;
}

// Runs at the start and again after each development, so every step must also undo what an earlier
// run has drawn.
void WoodDialog::setupContents() {
    WoodDisplay::setupGradeDisplay(*window_, woodId_);
    for (const ItemType type : EquipmentTypes) {
        setupEquipmentIcon(type);
        setupDevelopmentButton(type);
        setupEquipmentGrade(type);
        refreshLRButtons(type);
    }
    // A log that is already in the box cannot be exchanged for itself, so the button is hidden,
    // and uiTapped() ignores it as well.
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, OkButtonName)->setVisible(!isInBox());
}

void WoodDialog::setupEquipmentIcon(ItemType type) {
    Node* holder = window_->getNodeByName(getPartName(IconNodeNameFormat, type));
    if (!holder) {
        return;
    }
    holder->removeAllChildren();
    // With no piece selected the holder stays empty, since the old icon has already been removed.
    if (const auto id = equipParams_.at(type).getSelectedEquipId()) {
        holder->addChild(Sprite::create(TexturePathUtils::getItemIconPath(type, *id)));
    }
}

void WoodDialog::setupDevelopmentButton(ItemType type) {
    const auto widget = getUiTable()->getAnimUi(getPartName(DevelopButtonFormat, type));
    const auto target = equipParams_.at(type).getTargetEquipmentId();
    // Without a target there is nothing to price or lock, and the button keeps its present look.
    if (!widget || !target) {
        return;
    }
    AnimationSpriteNode& button = *widget->getNode();
    // Only ownership disables the button. A locked target leaves it enabled, and
    // processDevelopmentButton() turns the tap away.
    widget->enabled = !Inventory::getInstance().getItemState(type, *target).isOwned();
    if (widget->enabled) {
        // An earlier run may have put the face for completed pieces on this button; a target that
        // is not owned needs the original face back.
        button.cancelAllRemapCells();
        WoodDisplay::setupPrice(button, type, *target);
    } else {
        button.remapCell(DevelopFaceCell, CompleteFaceCell);
        WoodDisplay::hidePrice(button);
    }
    WoodDisplay::setupLock(button, type, *target, LockFontSize);
}

void WoodDialog::setupEquipmentGrade(ItemType type) {
    if (auto* gauge = window_->getNodeByName<AnimationSpriteNode>(getPartName(GaugeNodeNameFormat, type))) {
        const int plantId = GameDataManager::getInstance().getPlantIdForEquipment(ItemType::Wood, woodId_);
        gauge->setAnimation(plantId == static_cast<int>(GameEnums::PlantType::Original) ? "g" : "s");
        // Frames count from 0 and grades from 1, so grade 1 shows frame 0 and grade 3 shows frame
        // 2.
        gauge->setFrame(static_cast<float>(Inventory::getInstance().getGradeForEquipment(woodId_, type) - 1));
    }
}

void WoodDialog::refreshLRButtons(ItemType type) {
    for (const auto& [nameFormat, delta] : Arrows) {
        getUiTable()->setButtonEnabled(getPartName(nameFormat, type), equipParams_.at(type).canChangeSelection(delta));
    }
}

// Names are compared with those of each type's arrows and develop button, then with the OK button.
// Whatever is left, including OK while the log is in the box, goes to the base class.
bool WoodDialog::uiTapped(const std::string& name) {
    for (const ItemType type : EquipmentTypes) {
        for (const auto& [nameFormat, delta] : Arrows) {
            if (name == getPartName(nameFormat, type)) {
                processEquipmentShiftButton(type, delta);
                return true;
            }
        }
        if (name == getPartName(DevelopButtonFormat, type)) {
            processDevelopmentButton(type);
            return true;
        }
    }
    if (name == OkButtonName && !isInBox()) {
        // The dialog closes with ResultOk only from this callback, so the log is not exchanged
        // before the confirmation has run it.
        WoodDisplay::confirmChange(guarded(this, [this] { closeDialog(ResultOk); }));
        return true;
    }
    return DialogBase::uiTapped(name);
}

void WoodDialog::processEquipmentShiftButton(ItemType type, int delta) {
    // False means that the selection did not move, and then neither the display nor the stored
    // state needs to change.
    if (equipParams_.at(type).changeSelection(delta)) {
        setupEquipmentIcon(type);
        refreshLRButtons(type);
        // The choice is stored before the log is told to set up its equipment, so that the stored
        // state is already the new one by then.
        setEquipmentToWoodState(type);
        log_->setupChosenEquipment(type);
    }
}

void WoodDialog::processDevelopmentButton(ItemType type) {
    Inventory& inventory = Inventory::getInstance();
    const auto target = equipParams_.at(type).getTargetEquipmentId();
    // Only a piece in the normal state can be developed; an owned or locked one ends the tap here.
    if (!target || !inventory.getItemState(type, *target).isNormal()) {
        return;
    }
    // The grade is read now, as the callback runs after the development and could then see only
    // the new one. The comparison in equipmentDeveloped() depends on it.
    const auto done = [this, type, gradeBefore = inventory.getGrade(woodId_)](bool owned) {
        if (owned) {
            equipmentDeveloped(type, gradeBefore);
        }
    };
    EquipmentDialogUtils::showDevelopEquipmentDialog(type, *target, guarded(this, done));
}

void WoodDialog::equipmentDeveloped(ItemType type, std::uint32_t gradeBefore) {
    // Not every piece raises the grade: going from 2 to 3 shows the animation and sends the event,
    // while staying at 2 does neither.
    if (const std::uint32_t grade = Inventory::getInstance().getGrade(woodId_); grade > gradeBefore) {
        showGradeUpAnim(grade);
        sendGradeUpEventToAnalytics(grade);
    }
    // Selects the last piece before the redraw, so that the icon, the arrows and the stored state
    // below all follow the new selection.
    equipParams_.at(type).selectLastOne();
    setupContents();
    setEquipmentToWoodState(type);
    log_->setupChosenEquipment(type);
}

void WoodDialog::showGradeUpAnim(std::uint32_t grade) const {
    auto* page = AnimationSpriteNode::create("gr/anim/window/gradeup.bin");
    if (!page) {
        return;
    }
    page->part<AnimationSpriteNode>("digit_gr_num")->setFrame(static_cast<float>(grade));
    // The review is requested when the animation closes, not on top of it. The callback captures
    // plain values instead of `this`, so it does not depend on the dialog still being there.
    const CloseCallback onClose = [woodId = woodId_, grade](int) { tryToCallInAppReviewApi(woodId, grade); };
    DialogUtils::showAsModal(Storyboard::create(page, true, false, onClose));
}

void WoodDialog::sendGradeUpEventToAnalytics(std::uint32_t grade) const {
    const auto* wood = GameDataManager::getInstance().findItem(ItemType::Wood, woodId_);
    // The name is always taken in Japanese, so a log is reported under one name whatever language
    // the player uses.
    const std::string name = LocalizeManager::getInstance().getLocalizedString(wood->name(), "ja");
    rktlib::AttributionUtils::sendEvent("af_kit_gradeup", {{"kit", name}, {"grade", std::to_string(grade)}});
}

void WoodDialog::setEquipmentToWoodState(ItemType type) const {
    // With nothing selected, the piece stored for this type is kept.
    if (const auto id = equipParams_.at(type).getSelectedEquipId()) {
        Inventory::getInstance().getWoodState(woodId_).setEquipmentId(type, *id);
    }
}

void WoodDialog::closeDialog(int result) {
    for (const ItemType type : EquipmentTypes) {
        // The selections are stored on every close, also on a cancel; only the exchange of the log
        // itself depends on ResultOk.
        setEquipmentToWoodState(type);
    }
    if (result == ResultOk) {
        // Must come before the equipment is set up below, so that the pieces are chosen for the
        // log that has just been put in.
        log_->setEquipment(ItemType::Wood, woodId_);
    }
    // The box shows the pieces of the log that lies in it, which need not be this dialog's.
    log_->setupChosenEquipment();
    DialogBase::closeDialog(result);
}

bool WoodDialog::showFinger(Finger* finger, const std::vector<int>& params) {
    finger->setVisible(isWaiting());
    const int spot = spotOf(params);
    if (spot == CloseSpot) {
        return pointAtWidget(*finger, CancelButtonName, CloseFingerOffset);
    }
    // Any other spot is taken as an equipment type. One without a develop button finds no widget
    // and ends in false.
    const auto widget = getUiTable()->getAnimUi(getPartName(DevelopButtonFormat, static_cast<ItemType>(spot)));
    const Node* button = widget ? widget->getNode() : nullptr;
    if (!button) {
        return false;
    }
    // On the button itself, the finger would pass under the next type's parts.
    Node& contents = *getContentsNode();
    // The button's origin is taken through world space into the coordinates of the contents node,
    // because the finger is placed relative to that node.
    finger->pointAt(contents, contents.convertToNodeSpace(button->convertToWorldSpace({})), DevelopFingerOffset);
    return true;
}
