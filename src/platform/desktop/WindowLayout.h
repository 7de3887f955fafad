#pragma once

#include "engine/render/Renderer.h"
#include "platform/RotationSettings.h"

namespace platform {

/// Where the game's screen lies in a window. What the screen does not cover is letterboxed.
struct WindowLayout {
    static constexpr engine::PixelSize PhoneSize{640, 1136};

    engine::PixelSize window;  ///< in pixels
    engine::PixelSize screen;  ///< as the game knows it

    /// The screen that the window and the rotation settings call for: the whole window when its shape is allowed and
    /// one that a phone or tablet could have, and the screen as it is while rotation is blocked.
    engine::PixelSize chooseScreen(const RotationSettings& rotation) const;

    /// The screen, scaled to fit and centred.
    engine::Viewport getViewport() const;
    /// From the window's pixels, y down.
    engine::Vec2 toWorld(engine::Vec2 pixel) const;
    engine::Vec2 toWindow(engine::Vec2 world) const;
};

}  // namespace platform
