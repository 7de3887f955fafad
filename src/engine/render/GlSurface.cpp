#include "engine/render/GlSurface.h"

#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/math/Color.h"

namespace engine {
namespace {

GlSurface* openSurface = nullptr;

[[noreturn]] void fail(std::string_view what) {
    throw GlError(fmt::format("{} ({})", what, SDL_GetError()));
}

void startVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL asks Wayland first, and where there is no Wayland session at all libwayland prints an error of its own
    // before SDL moves on. Without one, only the drivers that can show something are asked.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("There is no display to open a window on");
    }
}

/// Without a display SDL falls back to drivers that show nothing, even when nobody asked for them.
bool fellBackToBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlSurface& GlSurface::openWindow(const std::string& title, PixelSize size) {
    startVideo();
    if (fellBackToBlindDriver()) {
        throw GlError("There is no display to open a window on");
    }
    openSurface = new GlSurface(title, size);
    return *openSurface;
}

GlSurface& GlSurface::require() {
    if (!openSurface) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        openWindow("", {1, 1});
    }
    return *openSurface;
}

GlSurface::GlSurface(const std::string& title, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, BitsPerChannel);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        fail("OpenGL ES 2 is not available");
    }
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version.starts_with("OpenGL ES 2") && !SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {
        throw GlError("The graphics driver lacks GL_OES_texture_npot");
    }
}

}  // namespace engine
