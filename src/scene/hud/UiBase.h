#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "rules/inventory/SystemFlag.h"
#include "ui/dialogs/ITutor.h"
#include "ui/widgets/UiEvent.h"

class AnimationSpriteNode;
class UiTable;

/// A head-up panel: one layout with a widget table of its own, which the tutorial's finger can point into.
class UiBase : public engine::Node, public ITutor {
public:
    AnimationSpriteNode* getAnimSpriteNode() const { return layout_; }
    /// Lets go of a button that is being pressed.
    virtual void cancelTouches();

protected:
    struct CommandButton {
        std::string_view name;
        UiEvent::EventType command;
    };

    bool init(const std::string& layoutPath, const std::string& tutorName);

    /// Hears the widgets of every table, not only its own.
    virtual void widgetDecided(const std::string& name) = 0;
    /// A name that is not listed sends None, which still folds the food list.
    static void sendCommandOf(const std::string& name, std::span<const CommandButton> buttons);

    /// The widget's part, at any depth.
    AnimationSpriteNode* widgetNode(std::string_view name) const;
    /// The node of a widget of this panel's table; null when the layout lacks the widget.
    AnimationSpriteNode* findWidgetNode(std::string_view name) const;
    /// False, and the finger stays where it was, when the layout lacks the widget.
    bool pointFingerAt(Finger& finger, std::string_view name, engine::Vec2 position, engine::Vec2 offset) const;
    /// The "new" mark of a widget or layout, for the code to show and hide.
    static engine::Node* findMark(AnimationSpriteNode* owner);
    bool isOn(std::string_view name) const;
    void setOn(std::string_view name, bool on);
    /// Until the flag is set, the button is grey and takes no taps.
    void enableByFlag(std::string_view name, SystemFlag flag);

    engine::RefPtr<AnimationSpriteNode> layout_;
    std::shared_ptr<UiTable> uiTable_;
};
