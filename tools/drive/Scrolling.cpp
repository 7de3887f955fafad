#include "drive/Scrolling.h"

#include "drive/Failure.h"
#include "drive/Phone.h"
#include "drive/Screen.h"
#include "ui/views/ModScrollView.h"

using namespace engine;

namespace drive {
namespace {

constexpr double StrokeSeconds = 0.3;
constexpr double SettleSeconds = 0.25;
constexpr int MostStrokes = 100;
/// Along the edge the finger meets no check box, which would switch at the first touch.
constexpr float EdgeDistance = 2;

/// Drags the content a third of the view's length, right or up for a positive `way`. False once it no longer moves.
bool stroke(Phone& phone, const ModScrollView& view, float way) {
    const Rect area = Screen::visibleAreaOf(view).intersection(view.getViewRect());
    const bool sideways = view.getDirection() == ModScrollView::Direction::Horizontal;
    const Vec2 from =
        sideways ? Vec2{area.center().x, area.y + EdgeDistance} : Vec2{area.x + EdgeDistance, area.center().y};
    const Vec2 to = from + (sideways ? Vec2{area.width, 0} : Vec2{0, area.height}) * (way / 3);
    const Vec2 before = view.getContentOffset();
    // The finger rests before it lifts, so that nothing glides past.
    phone.drag({from, to, to}, StrokeSeconds);
    phone.wait(SettleSeconds);
    return view.isRunning() && view.getContentOffset().distance(before) >= 1;
}

bool search(Phone& phone, const ModScrollView& view, const std::function<bool()>& condition) {
    for (const float way : {1.f, -1.f}) {
        for (int count = 0; count < MostStrokes && stroke(phone, view, way); ++count) {
            if (condition()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void scrollUntil(Phone& phone, const std::string& what, const std::function<bool()>& condition, double seconds) {
    if (phone.waitUntil(condition, seconds)) {
        return;
    }
    const Screen screen;
    const std::vector<RefPtr<ModScrollView>> views(screen.scrollViews().begin(), screen.scrollViews().end());
    for (const ModScrollView* view : views) {
        if (search(phone, *view, condition)) {
            return;
        }
    }
    throw Failure("Waited {} s and scrolled {} lists in vain for {}", seconds, views.size(), what);
}

}  // namespace drive
