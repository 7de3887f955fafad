#pragma once

#include <stdexcept>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

/// There is no display, or no usable OpenGL ES. The message is one line, fit to show to the player.
class GlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SDL window with the process's one OpenGL ES 2 context, which is current from then on. It lasts until the
/// process ends, because textures held by singletons may be released at any point of the shutdown.
class GlSurface {
public:
    /// Opens a resizable window, hidden until its owner shows it. Throws GlError.
    static GlSurface& openWindow(const std::string& title, PixelSize size);
    /// The surface that is open, or else a new one that needs no display. Throws GlError.
    static GlSurface& require();

    SDL_Window* getWindow() const { return window_; }

private:
    GlSurface(const std::string& title, PixelSize size);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
