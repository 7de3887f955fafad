/*
 * Gives the head-up panels their common ground: it loads a layout, registers its widgets in a
 * table, passes decisions on to the derived class and points the tutorial's finger. A derived
 * class calls init() before anything else, since the other methods rely on layout_ and uiTable_
 * being set. Methods that look up a widget in the table accept that it may be missing and then do
 * nothing or return null or false.
 */
#include "scene/hud/UiBase.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/Finger.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

bool UiBase::init(const std::string& layoutPath, const std::string& tutorName) {
    layout_ = AnimationSpriteNode::createOrEmpty(layoutPath);
    addChild(layout_);
    uiTable_ = UiTable::create();
    uiTable_->registerUi(layout_, true);
    UiTable::listenForDecisions(*this, [this](const std::string& name) {
        widgetDecided(name);
        return false;
    });
    ScriptManager::getInstance().registerTutor(tutorName, this);
    return true;
}

void UiBase::cancelTouches() {
    uiTable_->cancelAll();
}

void UiBase::sendCommandOf(const std::string& name, std::span<const CommandButton> buttons) {
    const auto button = std::ranges::find(buttons, name, &CommandButton::name);
    UiEvent::sendUiEvent(button == buttons.end() ? UiEvent::EventType::None : button->command);
}

// Searches the parts of the layout, whereas findWidgetNode() asks the table for a registered
// widget.
AnimationSpriteNode* UiBase::widgetNode(std::string_view name) const {
    return layout_->partRecursive<AnimationSpriteNode>(name);
}

AnimationSpriteNode* UiBase::findWidgetNode(std::string_view name) const {
    const auto widget = uiTable_->getAnimUi(name);
    return widget ? widget->getNode() : nullptr;
}

bool UiBase::pointFingerAt(Finger& finger, std::string_view name, engine::Vec2 position, engine::Vec2 offset) const {
    AnimationSpriteNode* node = findWidgetNode(name);
    if (!node) {
        return false;
    }
    finger.pointAt(*node, position, offset);
    return true;
}

// An owner without a "notification" part yields a dummy node, so callers can keep the result and
// call setVisible() without a null check.
engine::Node* UiBase::findMark(AnimationSpriteNode* owner) {
    return AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(owner, "notification");
}

// Any value but 0 counts as on, and a missing widget counts as off.
bool UiBase::isOn(std::string_view name) const {
    const auto widget = uiTable_->getAnimUi(name);
    return widget && widget->getValue() != 0;
}

void UiBase::setOn(std::string_view name, bool on) {
    if (const auto widget = uiTable_->getAnimUi(name)) {
        widget->setValue(on);
    }
}

// Panels call this in every update, so the table is told only when the flag differs from the
// widget's present state.
void UiBase::enableByFlag(std::string_view name, SystemFlag flag) {
    const bool enabled = Inventory::getInstance().getSystemFlag(flag);
    if (const auto widget = uiTable_->getAnimUi(name); widget && widget->enabled != enabled) {
        uiTable_->setButtonEnabled(name, enabled);
    }
}
