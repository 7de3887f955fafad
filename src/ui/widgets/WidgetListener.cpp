/*
 * Leads touches from a part to its widget. begin() takes the table's active_ slot if touched()
 * returns true, or decides at once if it returns false. move() and finish() act only while the
 * slot still points at this listener, so a cancelAll() in between silences the rest of the touch.
 */
#include "ui/widgets/WidgetListener.h"

#include "ui/widgets/UiTable.h"

using namespace engine;

WidgetListener::WidgetListener(std::weak_ptr<UiTable> table, std::shared_ptr<AnimUi> widget, bool swallow)
    : table_(std::move(table)), widget_(std::move(widget)) {
    swallowsTouches = swallow;
    onBegan = [this](const Touch& touch, Event& event) { return begin(touch, event); };
    onMoved = [this](const Touch& touch, Event&) { move(touch); };
    onEnded = [this](const Touch& touch, Event&) { finish(widget_->isHit(touch)); };
    onCancelled = [this](const Touch&, Event&) { finish(false); };
}

bool WidgetListener::begin(const Touch& touch, Event& event) {
    const auto table = table_.lock();
    if (touch.id != 0 || !table || table->isFollowingTouch() || !widget_->isHit(touch)) {
        return false;
    }
    // Stopped before the enabled check, so a disabled widget still keeps the touch from what lies
    // behind it.
    event.stopPropagation();
    if (!widget_->enabled) {
        return false;
    }
    inside_ = widget_->touched();
    if (inside_) {
        table->active_ = this;
        return true;
    }
    widget_->decided();
    return false;
}

void WidgetListener::move(const Touch& touch) {
    if (!isActive() || widget_->isHit(touch) == inside_) {
        return;
    }
    inside_ = !inside_;
    if (inside_) {
        widget_->entered();
    } else {
        widget_->left();
    }
}

void WidgetListener::finish(bool decided) {
    if (!isActive()) {
        return;
    }
    // Freed before the widget is told, so whatever its decision sets off already finds the table
    // idle.
    table_.lock()->active_ = {};
    if (decided) {
        widget_->decided();
    } else {
        widget_->cancelled();
    }
}

bool WidgetListener::isActive() const {
    const auto table = table_.lock();
    return table && table->active_.get() == this;
}
