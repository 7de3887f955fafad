#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "platform/desktop/WindowLayout.h"

struct SDL_Window;

namespace platform {

/// The game's window on the desktop.
class Window {
public:
    /// In a phone's shape, as large as fits the display. Throws engine::GlError.
    explicit Window(const std::string& title);

    void show();
    void raise();

    engine::PixelSize getPixelSize() const;
    /// Pixels to one unit of the desktop's coordinates: more than 1 on a scaled display.
    float getDensity() const;

    /// Draws the director's scene and shows it.
    void present(const WindowLayout& layout);

private:
    SDL_Window* window_;
    engine::Renderer renderer_;
};

}  // namespace platform
