#pragma once

#include <memory>

#include "engine/events/EventListener.h"

class AnimUi;
class UiTable;

/// Hangs on a widget's part and leads the first finger's touches to the widget, one widget of a table at a time.
class WidgetListener : public engine::TouchListener {
public:
    WidgetListener(std::weak_ptr<UiTable> table, std::shared_ptr<AnimUi> widget, bool swallow);

    const AnimUi& getWidget() const { return *widget_; }

private:
    bool begin(const engine::Touch& touch, engine::Event& event);
    void move(const engine::Touch& touch);
    void finish(bool decided);
    bool isActive() const;

    std::weak_ptr<UiTable> table_;
    std::shared_ptr<AnimUi> widget_;
    bool inside_ = false;
};
