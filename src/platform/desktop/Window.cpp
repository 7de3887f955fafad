/*
 * Sets up the desktop window and draws the director's scene in it. The constructor sizes, centres
 * and decorates the window that GlSurface opened, and present() then draws one frame for each
 * call. SDL sizes and places windows in desktop units while drawing is measured in pixels, and
 * getDensity() is the ratio of the two.
 */
#include "platform/desktop/Window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/io/Files.h"
#include "engine/render/GlSurface.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace platform {
namespace {

/// Leaves room for the title bar.
constexpr float ShareOfDisplayHeight = 0.9f;
constexpr int MinimumSide = 240;
constexpr const char* IconPath = "icon.png";

void setIcon(SDL_Window* window) {
    const std::optional<Bytes> file = Files::read(IconPath);
    std::optional<Image> icon = file ? Image::decode(asText(*file)) : std::nullopt;
    if (!icon) {
        return;
    }
    // The premultiplied alpha only darkens the rim of an outline that is dark already.
    const PixelSize size = icon->getSize();
    // The surface borrows the pixels of `icon`, which must outlive it. SDL copies them for the
    // window, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->getPixels().data(), size.width, size.height,
                                                              BitsPerChannel * sizeof(Color4),
                                                              size.width * sizeof(Color4), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const std::string& title) : window_(GlSurface::openWindow(title, WindowLayout::PhoneSize).getWindow()) {
    constexpr PixelSize Phone = WindowLayout::PhoneSize;
    SDL_SetWindowMinimumSize(window_, MinimumSide, MinimumSide);
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
        // The smallest of three heights wins: the phone's, the share of the display's, and the one
        // whose width fills the display. A usable area of 1920 by 1000 gives min(1136, 900, 3408)
        // = 900, and a width of 900 * 640 / 1136 = 507.
        const int height = std::min(
            {Phone.height, static_cast<int>(display.h * ShareOfDisplayHeight), display.w * Phone.height / Phone.width});
        const int width = height * Phone.width / Phone.height;
        SDL_SetWindowSize(window_, width, height);
        // The usable area need not start at 0, for instance on a second display.
        SDL_SetWindowPosition(window_, display.x + (display.w - width) / 2, display.y + (display.h - height) / 2);
    }
    setIcon(window_);
    SDL_GL_SetSwapInterval(1);
    // SDL keeps the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
}

void Window::show() {
    SDL_ShowWindow(window_);
}

void Window::raise() {
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

PixelSize Window::getPixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    // At least 1 each way, because the layout divides by these sides.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

float Window::getDensity() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return static_cast<float>(getPixelSize().width) / std::max(width, 1);
}

void Window::present(const WindowLayout& layout) {
    Director& director = Director::getInstance();
    renderer_.begin(Rect::of({}, director.getVisibleSize()), layout.getViewport(), Renderer::Pass::Live);
    director.drawScene(renderer_);
    renderer_.submit(Color4::of(Color3::Black));
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform
