#pragma once

#include "ui/views/ModScrollView.h"

/// The scroll view of one long page that has widgets of its own: vertical, without bounce, and passing on the touches
/// that it takes. It stops every other touch, so give its container a negative z order to keep the widgets that are
/// scrolled out of sight from being touched.
class ScrollContentsView : public ModScrollView {
public:
    /// Custom event: the finger is scrolling, so the press that it began is off (UiTable::cancelAll).
    static constexpr const char* CancelledAllEventName = "ui_cancelled_all";

    static ScrollContentsView* create();
    bool init();

protected:
    bool onTouchBegan(const engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(const engine::Touch& touch) override;
};
