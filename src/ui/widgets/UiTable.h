#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/events/EventListener.h"
#include "ui/widgets/AnimUi.h"

class AnimUiRadioButton;

/// The widgets of one screen. It makes them from the parts named "button_", "checkbox_" or "radio_", and tells the
/// whole scene through the custom event "ui_decided" when one is chosen.
class UiTable : public std::enable_shared_from_this<UiTable> {
public:
    static constexpr const char* DecidedEventName = "ui_decided";

    enum class EventType { Decided };

    /// What "ui_decided" carries.
    struct Decision {
        const std::string& name;  ///< without the prefix
        EventType type;
        int value;
    };

    /// Takes the chosen widget's name; true keeps the event from the listeners below.
    using DecisionHandler = std::function<bool(const std::string& name)>;

    static std::shared_ptr<UiTable> create() { return std::make_shared<UiTable>(); }
    /// Has `node` hear "ui_decided", from whichever table.
    static void listenForDecisions(engine::Node& node, DecisionHandler handler);

    /// Registers the node's parts, those of nested files too. A part loses its widget when it leaves the stage.
    void registerUi(AnimationSpriteNode* node, bool swallow) { registerUiWithPrefix("", node, swallow); }
    /// The prefix tells several copies of one file apart.
    void registerUiWithPrefix(const std::string& prefix, AnimationSpriteNode* node, bool swallow);
    void registerUiWithName(std::shared_ptr<AnimUi> widget, const std::string& fullName, AnimationSpriteNode* node,
                            bool swallow);

    /// Null when there is no such widget.
    std::shared_ptr<AnimUi> getAnimUi(std::string_view fullName) const;
    /// A disabled widget is drawn grey. An unknown name is ignored.
    void setButtonEnabled(std::string_view fullName, bool enabled);

    void cancelAll();
    void disableAllAnimUisWithoutChangingShader();
    void reportEvent(const AnimUi& widget, EventType type, int value) const;

private:
    friend class WidgetListener;
    using RadioGroup = std::vector<std::weak_ptr<AnimUiRadioButton>>;

    void registerUiSub(const std::string& name, const std::string& prefix, const std::shared_ptr<RadioGroup>& group,
                       AnimationSpriteNode* node, bool swallow);
    std::shared_ptr<AnimUi> createWidget(const std::string& name, const std::shared_ptr<RadioGroup>& group,
                                         AnimationSpriteNode* node);
    bool isFollowingTouch() const;

    std::map<std::string, std::shared_ptr<AnimUi>, std::less<>> widgets_;
    engine::WeakPtr<engine::EventListener> active_;  ///< of the widget that follows a finger
};
