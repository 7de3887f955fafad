#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/events/EventDispatcher.h"
#include "platform/desktop/WindowLayout.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace platform {

/// Turns the desktop's input into a phone's: the mouse is touch 0, fingers take the lowest free ids, Ctrl with the
/// wheel pinches, Escape is the back key, and typing goes to the edit box that is being edited.
class WindowInput {
public:
    /// Keeps both references.
    WindowInput(engine::EventDispatcher& dispatcher, const WindowLayout& layout);

    /// `density` gives the window's pixels to a unit of the mouse's coordinates.
    void handle(const SDL_Event& event, float density);
    /// Once a frame: moves a wheel pinch on, and has the input method follow the edit box.
    void update(float dt, float density);
    void cancelTouches();

private:
    /// Two imaginary fingers, left and right of the pointer.
    struct Pinch {
        engine::Vec2 center;
        float reach = 0;  ///< of each finger from the centre
        float wantedReach = 0;
        float idleSeconds = 0;
    };

    bool isTouching() const { return mouseDown_ || pinch_ || !fingers_.empty(); }
    bool isOnScreen(engine::Vec2 world) const;
    void handleMouseButton(bool pressed);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_KeyboardEvent& key);
    void turnWheel(float notches);
    void updatePinch(float dt);
    void updateTextInput(float density) const;

    engine::EventDispatcher& dispatcher_;
    const WindowLayout& layout_;
    engine::Vec2 pointer_;
    bool mouseDown_ = false;
    std::map<int, std::int64_t> fingers_;  ///< SDL's finger by touch id
    std::optional<Pinch> pinch_;
};

}  // namespace platform
