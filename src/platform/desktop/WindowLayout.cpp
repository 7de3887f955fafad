/*
 * Chooses the game's screen size for a window and converts points between the two. fit() shapes
 * both the chosen screen and the viewport, and both conversions work from that viewport, which
 * makes them inverses. Their divisions need a window and a screen without zero sides.
 */
#include "platform/desktop/WindowLayout.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace platform {
namespace {

// Long side to short side.
constexpr float PhoneAspect = static_cast<float>(WindowLayout::PhoneSize.height) / WindowLayout::PhoneSize.width;
constexpr float SquarestAspect = 4.f / 3;
constexpr float LongestAspect = 21.f / 9;

// A square counts as landscape.
Orientation orientationOf(PixelSize size) {
    return size.width < size.height ? Orientation::Portrait : Orientation::Landscape;
}

/// The largest size of that width-to-height ratio inside `bounds`.
PixelSize fit(float ratio, PixelSize bounds) {
    const auto side = [](float length, int limit) { return std::clamp<int>(std::lround(length), 1, limit); };
    // Each side is worked out as if the other filled its bound, then limited to its own: ratio 0.5
    // in 800 by 600 gives 300 by min(1600, 600).
    return {side(bounds.height * ratio, bounds.width), side(bounds.width / ratio, bounds.height)};
}

}  // namespace

PixelSize WindowLayout::chooseScreen(const RotationSettings& rotation) const {
    if (!rotation.enabled) {
        return screen;
    }
    const Orientation wanted = rotation.choose(orientationOf(screen), orientationOf(window));
    const auto [shortSide, longSide] = std::minmax(window.width, window.height);
    // A window of 2000 by 800 has aspect 2.5, limited to 21:9, so the screen becomes 1867 by 800.
    // A screen turned against its window takes the phone's shape.
    const float aspect = wanted == orientationOf(window)
                             ? std::clamp(static_cast<float>(longSide) / shortSide, SquarestAspect, LongestAspect)
                             : PhoneAspect;
    return fit(wanted == Orientation::Landscape ? aspect : 1 / aspect, window);
}

Viewport WindowLayout::getViewport() const {
    const PixelSize size = fit(static_cast<float>(screen.width) / screen.height, window);
    return {(window.width - size.width) / 2, (window.height - size.height) / 2, size.width, size.height};
}

Vec2 WindowLayout::toWorld(Vec2 pixel) const {
    const Viewport view = getViewport();
    return {(pixel.x - view.x) * screen.width / view.width,
            (window.height - pixel.y - view.y) * screen.height / view.height};
}

Vec2 WindowLayout::toWindow(Vec2 world) const {
    const Viewport view = getViewport();
    return {view.x + world.x * view.width / screen.width,
            window.height - view.y - world.y * view.height / screen.height};
}

}  // namespace platform
