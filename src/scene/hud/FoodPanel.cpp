/*
 * Shows one log's food and the items in use, and turns taps into events without changing the log.
 * Each update copies the food index, the share left and the timed items from the log into the
 * widgets; a tap arrives in widgetDecided and leaves as an event, for food by way of useFood. The
 * log is held weakly, so it is locked before each use, and once it is gone the food and the icons
 * stay as last drawn.
 */
#include "scene/hud/FoodPanel.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/scene/Director.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/hud/ConsumableItemIcon.h"
#include "ui/dialogs/Finger.h"

using namespace engine;

namespace {

constexpr const char* FoodButtonName = "button_food";
constexpr const char* TimeButtonName = "checkbox_foodtime";
constexpr const char* ItemButtonName = "button_item";

/// A button's face is drawn from two cells; the layout shows those of the first food.
using Face = std::array<std::uint32_t, 2>;

// One food's row: the radio button that picks it, and the cells that the two buttons show for it.
struct FoodLook {
    std::string_view radioName;
    Face foodButton;
    Face timeButton;
};

/// By food index.
constexpr std::array<FoodLook, 5> Foods{{
    {"radio_time_1", {0xa181bb10, 0x573986ae}, {0x7b61b835, 0x77d50861}},
    {"radio_time_2", {0xe71a7931, 0x07acd4dd}, {0x334e9114, 0xe0ae6f72}},
    {"radio_time_3", {0x99f49bda, 0x2e114bf0}, {0x81b336cb, 0xf01f349f}},
    {"radio_time_4", {0xe207c2fb, 0xc537e4ef}, {0x399e7caa, 0x567e3360}},
    {"radio_time_5", {0x557f5084, 0x236bcc02}, {0xc6c65241, 0x3333888d}},
}};

enum Spot { FoodButton = 0, ItemButton = 6 };
constexpr Vec2 FingerOffset{0, 50};
constexpr int FingerZOrder = 90;

}  // namespace

bool FoodPanel::init(const std::shared_ptr<PlantLogic>& log) {
    if (!UiBase::init("gr/anim/common/ui_foodpanel.bin", "FoodPanel")) {
        return false;
    }
    log_ = log;
    foodButton_ = widgetNode(FoodButtonName);
    timeButton_ = widgetNode(TimeButtonName);
    gauge_ = layout_->partRecursive<AnimationSpriteNode>("gauge_handle");
    itemMark_ = findMark(widgetNode(ItemButtonName));
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = ConsumableItemIcon::create();
        layout_->part(fmt::format("null_item_{}", i + 1))->addChild(icons_[i]);
    }
    updateRadioButton();
    // Fills the panel at once, so that it doesn't show the layout's own placeholders until the
    // first frame.
    update(0);
    return true;
}

void FoodPanel::update(float) {
    if (const auto log = log_.lock()) {
        changeFaces(log->getFoodIndex());
        setFoodValue(log->getFoodRemainingRatio());
        updateIcons(*log);
    }
    enableByFlag(ItemButtonName, SystemFlag::ItemButtonEnabled);
    itemMark_->setVisible(Inventory::getInstance().isNoticeItemAvailable(GameEnums::ItemType::Item, 0));
}

void FoodPanel::widgetDecided(const std::string& name) {
    // The place in the table is the food's index, so "radio_time_3" asks for food 2. The order of
    // Foods must therefore match the log's indices.
    if (const auto food = std::ranges::find(Foods, name, &FoodLook::radioName); food != Foods.end()) {
        useFood(static_cast<int>(food - Foods.begin()));
    } else if (name == FoodButtonName) {
        useFood(CurrentFood);
    } else if (name == ItemButtonName) {
        UiEvent::sendUiEvent(UiEvent::EventType::OpenItems);
    }
}

void FoodPanel::useFood(int index) {
    // Shows the choice at once, before the scene has acted on it. If the log's food stays the
    // same, the next update puts the old face back. CurrentFood is -1, which changeFaces ignores,
    // so the food button keeps its face.
    changeFaces(index);
    closeFoodTimeList();
    // The event carries the address of this parameter, so a listener has to read the int during
    // the dispatch and must not keep the pointer.
    Director::getInstance().getEventDispatcher().dispatchCustomEvent(UseFoodEventName, &index);
}

void FoodPanel::changeFaces(int index) {
    if (index < 0 || index >= std::ssize(Foods)) {
        return;
    }
    for (std::size_t cell = 0; cell < Face().size(); ++cell) {
        // The source is the first food's cell, not the one shown last, since remapping goes by the
        // cell that the layout itself names. For food 0 the cell maps to itself, which brings back
        // the original face.
        foodButton_->remapCell(Foods.front().foodButton[cell], Foods[index].foodButton[cell]);
        timeButton_->remapCell(Foods.front().timeButton[cell], Foods[index].timeButton[cell]);
    }
}

void FoodPanel::setFoodValue(float remainingShare) {
    const float share = std::clamp(remainingShare, 0.f, 1.f);
    // A share this close to 0 counts as empty, so that a rounding remainder doesn't hold back the
    // "empty" animation.
    const bool isEmpty = share < std::numeric_limits<float>::epsilon();
    const char* animation = isEmpty ? "empty" : "normal";
    layout_->setAnimationIfDifferent(animation);
    gauge_->setAnimationIfDifferent(animation);
    // The gauge's frames run from full to empty, hence the reversed share: with 0.25 left it
    // stands at 0.75 of its animation. The animation is chosen first, as the ratio applies to the
    // current one.
    gauge_->setFrameByRatio(isEmpty ? 1 : 1 - share);
}

// The highest groups come first; any beyond the icons are not shown.
void FoodPanel::updateIcons(const PlantLogic& log) {
    const ItemManager::TimedItemMap& items = log.getInUseTimedItemMap();
    auto item = items.rbegin();
    for (ConsumableItemIcon* icon : icons_) {
        // With two items in use the first two icons are filled and the third is hidden; the
        // iterator moves on only while there is an item.
        icon->setVisible(item != items.rend());
        if (item != items.rend()) {
            icon->setInformation(item->second.getItemId(), item->second.getRemainingTime());
            ++item;
        }
    }
}

void FoodPanel::closeFoodTimeList() {
    setOn(TimeButtonName, false);
}

bool FoodPanel::isFoodTimeListOpened() const {
    return isOn(TimeButtonName);
}

// Not part of update, which changes only the faces; whoever changes the log's food calls this to
// move the mark in the list.
void FoodPanel::updateRadioButton() {
    if (const auto log = log_.lock()) {
        for (int index = 0; index < std::ssize(Foods); ++index) {
            setOn(Foods[index].radioName, index == log->getFoodIndex());
        }
    }
}

bool FoodPanel::showFinger(Finger* finger, const std::vector<int>& params) {
    switch (spotOf(params)) {
        case FoodButton:
            if (!findWidgetNode(FoodButtonName) || !foodButton_->getParent()) {
                return false;
            }
            // Beside the button, which throbs while the food is out.
            finger->pointAt(*foodButton_->getParent(), foodButton_->getPosition(), FingerOffset);
            finger->setLocalZOrder(FingerZOrder);
            return true;
        case ItemButton: return pointFingerAt(*finger, ItemButtonName, {}, FingerOffset);
        default: return false;
    }
}
