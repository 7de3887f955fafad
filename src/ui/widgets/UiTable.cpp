/*
 * Walks an animation node's tree, makes a widget for each part whose name carries a known mark and
 * hangs a WidgetListener on that part. The listeners share the table's active_ slot, which lets
 * one widget at a time follow the finger, and choices go out through reportEvent(). The table must
 * already be owned by a shared_ptr when parts are registered, because createWidget() calls
 * shared_from_this().
 */
#include "ui/widgets/UiTable.h"

#include "animation/AnimationSpriteNode.h"
#include "engine/scene/Director.h"
#include "ui/widgets/AnimUiCheckbox.h"
#include "ui/widgets/AnimUiRadioButton.h"
#include "ui/widgets/WidgetListener.h"

using namespace engine;

void UiTable::listenForDecisions(Node& node, DecisionHandler handler) {
    node.addCustomListener(DecidedEventName, [handler = std::move(handler)](Event& event) {
        // The Decision lives on the sender's stack and refers to the widget's own name, so a
        // handler that needs the name later must copy it.
        if (handler(event.getUserData<Decision>()->name)) {
            event.stopPropagation();
        }
    });
}

void UiTable::registerUiWithPrefix(const std::string& prefix, AnimationSpriteNode* node, bool swallow) {
    if (node && node->getNumberOfNodes() > 0) {
        // The node itself goes by the name of its first part: a file whose first part is
        // "button_ok" becomes a button as a whole.
        registerUiSub(node->getNodeName(0), prefix, std::make_shared<RadioGroup>(), node, swallow);
    }
}

void UiTable::registerUiSub(const std::string& name, const std::string& prefix,
                            const std::shared_ptr<RadioGroup>& group, AnimationSpriteNode* node, bool swallow) {
    if (auto widget = createWidget(name, group, node)) {
        node->setAnimation("off", false);
        registerUiWithName(std::move(widget), prefix + name, node, swallow);
    }
    // Nested parts directly under one node share a radio group; radio buttons in different nested
    // files do not switch each other off.
    const auto groupOfParts = std::make_shared<RadioGroup>();
    for (int i = 0; i < node->getNumberOfNodes(); ++i) {
        if (auto* nested = dynamic_cast<AnimationSpriteNode*>(node->getNode(i))) {
            registerUiSub(node->getNodeName(i), prefix, groupOfParts, nested, swallow);
        }
    }
}

std::shared_ptr<AnimUi> UiTable::createWidget(const std::string& name, const std::shared_ptr<RadioGroup>& group,
                                              AnimationSpriteNode* node) {
    // The mark may stand anywhere in the name, and the first match wins: "top_button_ok" and
    // "button_radio_1" both become buttons.
    const auto isMarked = [&](const char* mark) { return name.find(mark) != std::string::npos; };
    if (isMarked("button_")) {
        return std::make_shared<AnimUiButton>(name, shared_from_this(), node);
    }
    if (isMarked("checkbox_")) {
        return std::make_shared<AnimUiCheckbox>(name, shared_from_this(), node);
    }
    if (isMarked("radio_")) {
        const auto radio = std::make_shared<AnimUiRadioButton>(name, shared_from_this(), node, group);
        group->push_back(radio);
        return radio;
    }
    return nullptr;
}

void UiTable::registerUiWithName(std::shared_ptr<AnimUi> widget, const std::string& fullName, AnimationSpriteNode* node,
                                 bool swallow) {
    // A reused part answers only to its newest widget.
    for (EventListener* listener : std::vector(node->getEventListeners())) {
        if (dynamic_cast<WidgetListener*>(listener)) {
            // The loop runs over a copy because this changes the node's own list.
            node->removeEventListener(listener);
        }
    }
    // The listener must get its share of the widget before the next line moves the pointer away.
    node->addEventListener(makeRef<WidgetListener>(weak_from_this(), widget, swallow));
    widgets_[fullName] = std::move(widget);
}

std::shared_ptr<AnimUi> UiTable::getAnimUi(std::string_view fullName) const {
    const auto found = widgets_.find(fullName);
    return found == widgets_.end() ? nullptr : found->second;
}

void UiTable::setButtonEnabled(std::string_view fullName, bool enabled) {
    if (const auto widget = getAnimUi(fullName)) {
        widget->enabled = enabled;
        if (AnimationSpriteNode* node = widget->getNode()) {
            node->setShader(enabled ? ShaderUtils::ShaderType::ColorMix : ShaderUtils::ShaderType::Grayscale);
        }
    }
}

void UiTable::cancelAll() {
    for (const auto& [name, widget] : widgets_) {
        widget->cancelled();
    }
    // Emptying the slot makes the listener ignore the rest of a touch that is still under way.
    active_ = {};
}

void UiTable::disableAllAnimUisWithoutChangingShader() {
    cancelAll();
    for (const auto& [name, widget] : widgets_) {
        widget->enabled = false;
    }
}

void UiTable::reportEvent(const AnimUi& widget, EventType type, int value) const {
    const Decision decision{widget.name, type, value};
    Director::getInstance().getEventDispatcher().dispatchCustomEvent(DecidedEventName, &decision);
}

bool UiTable::isFollowingTouch() const {
    // A widget that left the stage under the finger never hears the finger lift.
    return active_.get() && active_.get()->getNode();
}
