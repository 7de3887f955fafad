/*
 * Builds the panels around the garden, places them at the screen's corners and shows the set that
 * fits the management mode. layOut has to come before getBars and getRoomBetweenBars, because both
 * measure the parts where they stand. showPartsFor stores the mode, and showManagementChoice draws
 * it, also after a tap on a radio button. update passes the state of the garden and the news on to
 * the panels.
 */
#include "scene/hud/Hud.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/hud/FoodPanel.h"
#include "scene/hud/MainMenu.h"
#include "scene/hud/MiniMenuPanel.h"
#include "scene/hud/Shovel.h"
#include "scene/plant/Garden.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr std::uint32_t LockInfoCell = 0xbb8ff2a3;
constexpr std::uint32_t ReplantInfoCell = 0xd9c59e24;

/// The change-log button is marked once the log out of sight is fuller than this.
constexpr float MarkedFillRate = 0.5f;
/// The food panel's marker of where its button reaches at its pulse's widest.
constexpr const char* FoodPulseMarker = "null_food_pulse";
/// Below the button, pointing up at it.
constexpr Vec2 ChangePlantFingerOffset{0, -26};

constexpr std::pair<const char*, Hud::Management> ManagementRadios[] = {
    {Hud::LockRadioName, Hud::Management::Lock},
    {Hud::ReplantRadioName, Hud::Management::Replant},
};

// World space makes the heights of markers comparable between panels that differ in position and
// scale.
float markerY(const UiBase& panel, const char* name) {
    return panel.getAnimSpriteNode()->part(name)->convertToWorldSpace({}).y;
}

/// The least move that brings the marker at the lower right of a panel inside the area; none without the marker.
Vec2 shiftUpLeftInto(const Rect& area, const UiBase& panel, const char* marker) {
    const Node* found = panel.getAnimSpriteNode()->getNodeByName(marker);
    const Vec2 point = found ? found->convertToWorldSpace({}) : area.origin();
    // With the area's right edge at 700 and its bottom at 10, a marker at (720, 4) gives the move
    // (-20, 6). A marker inside gives none, and neither does the area's origin, which stands in
    // for a missing marker.
    return {std::min(area.right() - point.x, 0.f), std::max(area.y - point.y, 0.f)};
}

bool isSet(SystemFlag flag) {
    return Inventory::getInstance().getSystemFlag(flag);
}

}  // namespace

bool Hud::init(Garden* garden) {
    garden_ = garden;
    uiTable_ = UiTable::create();
    addChild(shovel_ = Shovel::create());
    addChild(miniMenuPanel_ = MiniMenuPanel::create());
    // The food panel is tied to the first log here, whichever log is in view later.
    addChild(foodPanel_ = FoodPanel::create(garden->getPlantLogics().front()));
    addChild(mainMenu_ = MainMenu::create());
    managementInfo_ = addLayout("gr/anim/common/lock_info.bin");
    changePlantButton_ = addLayout("gr/anim/common/ui_change_button.bin");
    changePlantMark_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(changePlantButton_, "notification");
    managementPanel_ = addLayout("gr/anim/common/ui_fungling_control.bin");

    // The scene may refuse the change of mode, and the radio buttons must not claim otherwise.
    for (const auto& [name, management] : ManagementRadios) {
        if (const auto radio = uiTable_->getAnimUi(name)) {
            radio->onDecided = [this](const AnimUi&) { showManagementChoice(); };
        }
    }
    return true;
}

AnimationSpriteNode* Hud::addLayout(const char* path) {
    // Registering the layout lets its widgets be found by name through uiTable_, as the radio
    // buttons below are.
    AnimationSpriteNode* layout = AnimationSpriteNode::createOrEmpty(path);
    uiTable_->registerUi(layout, true);
    addChild(layout);
    return layout;
}

void Hud::layOut(const BaseScene& scene) {
    using enum BaseScene::ScreenPos;
    const std::pair<Node*, BaseScene::ScreenPos> corners[] = {
        {miniMenuPanel_, TopRight}, {changePlantButton_, TopLeft}, {managementPanel_, TopLeft},
        {foodPanel_, BottomRight},  {mainMenu_, BottomLeft},       {managementInfo_, BottomLeft},
    };
    // Scale and position come before the correction of the food panel, which measures its marker
    // in world space and would otherwise work from the old place.
    for (const auto& [part, corner] : corners) {
        part->setScale(BaseScene::getUiScale());
        part->setPosition(scene.getScreenPosWithMargin(corner));
    }
    // At a large screen's UI scale an empty food's button, at its pulse's widest, reaches beyond the margin.
    foodPanel_->setPosition(foodPanel_->getPosition() +
                            shiftUpLeftInto(scene.getDrawableRect(), *foodPanel_, FoodPulseMarker));
    shovel_->setScale(BaseScene::getUiScale());
    const bool isDual = Garden::isDual(scene.getScreenRect().size());
    miniMenuPanel_->setLayout(isDual ? MiniMenuPanel::Layout::Landscape : MiniMenuPanel::Layout::Portrait);
}

PlantLayer::Bars Hud::getBars(const BaseScene& scene) const {
    // The higher of the two rows of buttons counts. With markers at 120 and 140, buttons is 140,
    // and bottom is 140 too unless the food panel's bar reaches higher.
    const float buttons = std::max(markerY(*foodPanel_, "null_buttons_top"), markerY(*mainMenu_, "null_buttons_top"));
    return {
        .top = markerY(*miniMenuPanel_, "null_bar_bottom"),
        .bottom = std::max(buttons, markerY(*foodPanel_, "null_bar_top")),
        .buttons = buttons,
        .band = scene.getDrawableRect().y,
        .left = scene.getDrawableRect().x,
        .right = scene.getDrawableRect().right(),
    };
}

Rect Hud::getRoomBetweenBars(const Rect& drawable) const {
    float bottom = drawable.y;
    float top = drawable.top();
    // Hidden parts take no room, so the result depends on the mode and is right only after
    // showPartsFor. The upper parts push the top down to their lowest edge, the lower ones push
    // the bottom up to their highest.
    for (const Node* part : std::initializer_list<const Node*>{miniMenuPanel_, changePlantButton_, managementPanel_}) {
        if (part->isVisible()) {
            top = std::min(top, part->getCascadeBoundingBox().y);
        }
    }
    for (const Node* part : std::initializer_list<const Node*>{foodPanel_, mainMenu_, managementInfo_}) {
        if (part->isVisible()) {
            bottom = std::max(bottom, part->getCascadeBoundingBox().top());
        }
    }
    // If the lower edge is at 150 and the upper at 880, the room is 730 high. Where the bars
    // overlap the height is 0, never negative.
    return {drawable.x, bottom, drawable.width, std::max(top - bottom, 0.f)};
}

void Hud::showPartsFor(Management management) {
    management_ = management;
    const bool isPlaying = management == Management::None;
    shovel_->setVisible(false);
    mainMenu_->setVisible(isPlaying);
    foodPanel_->setVisible(isPlaying);
    miniMenuPanel_->setVisible(isPlaying);
    // Two logs side by side leave nothing to change to. The flags and the layout are read only
    // here, so this has to run again when one of them changes.
    changePlantButton_->setVisible(isPlaying && !garden_->isDual() && isSet(SystemFlag::ChangeLogButtonEnabled));
    managementInfo_->setVisible(!isPlaying);
    // The choice between the modes needs both of them unlocked; with only one, the info line still
    // shows but the radio buttons don't.
    managementPanel_->setVisible(!isPlaying && isSet(SystemFlag::LockModeEnabled) &&
                                 isSet(SystemFlag::ReplantModeEnabled));
    showManagementChoice();
}

void Hud::showManagementChoice() {
    // The layout names the lock text by itself, so mapping that cell to itself undoes an earlier
    // switch to the replant text.
    managementInfo_->remapCell(LockInfoCell, management_ == Management::Replant ? ReplantInfoCell : LockInfoCell);
    for (const auto& [name, management] : ManagementRadios) {
        if (const auto radio = uiTable_->getAnimUi(name)) {
            // The value comes from the stored mode, not from the tap, so a refused change falls
            // back to the old choice. With None both buttons are off.
            radio->setValue(management == management_);
        }
    }
}

void Hud::update(float dt) {
    updateNotificationIcon();
    miniMenuPanel_->update(dt);
    foodPanel_->update(dt);
    mainMenu_->refresh(garden_->getPlantsInLayout());
    updateNotificationOnChangePlantButton();
}

void Hud::updateNotificationIcon() {
    FunglingNewFlagManager& news = FunglingNewFlagManager::getInstance();
    const auto hasNewKind = [&](int plant) {
        return news.isFunglingNewFlagForWoodOn(garden_->getLog(plant).getWoodId());
    };
    const std::span<const int> plants = garden_->getPlantsInLayout();
    // With a single log in the layout, front and back are the same plant; the test for two logs
    // keeps the second mark from repeating the first.
    miniMenuPanel_->updateNotificationIcon(hasNewKind(plants.front()), garden_->isDual() && hasNewKind(plants.back()),
                                           news.isMuseumUnconfirmedFlagOn(),
                                           RewardPanelManager::getInstance().needsNotification());
}

void Hud::updateNotificationOnChangePlantButton() {
    // Side by side no log is out of sight, so there is nothing to mark. A fill rate of exactly 0.5
    // isn't marked yet.
    changePlantMark_->setVisible(!garden_->isDual() &&
                                 garden_->getLog(Garden::getNextPlantId()).getWoodFillRate() > MarkedFillRate);
}

bool Hud::hasExpandedUi() const {
    return mainMenu_->isOpened() || foodPanel_->isFoodTimeListOpened();
}

// Has to cover the same parts as hasExpandedUi, or that would go on reporting something open after
// this call.
void Hud::closeExpandedUis() {
    foodPanel_->closeFoodTimeList();
    mainMenu_->closeMenu();
}

void Hud::cancelTouches() {
    uiTable_->cancelAll();
    foodPanel_->cancelTouches();
    miniMenuPanel_->cancelTouches();
}

bool Hud::pointAtChangePlantButton(Finger* finger) {
    if (!changePlantButton_->isVisible()) {
        // The result tells the caller that no finger was placed, since a hidden button can't be
        // pointed at.
        return false;
    }
    finger->pointAt(*changePlantButton_->part(ChangePlantButtonName), {}, ChangePlantFingerOffset);
    return true;
}
