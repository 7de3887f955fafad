/*
 * Translates SDL's events into touches, back presses and edits of the focused text box. handle()
 * takes each event as it arrives and maps its position through the layout, while update() carries
 * on what needs time: the wheel's pinch and the input method. Mouse, fingers and pinch draw on the
 * same touch ids from 0 up, so each checks that the others are idle before it starts.
 */
#include "platform/desktop/WindowInput.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/text/EditBox.h"

using namespace engine;

namespace platform {
namespace {

constexpr int MouseTouch = 0;

constexpr float PinchStartReach = 40;
// Three notches take the wanted reach from 40 to 40 * 1.15^3, about 61.
constexpr float PinchFactorPerNotch = 1.15f;
constexpr float PinchCatchUpPerSecond = 20;
constexpr float PinchIdleSeconds = 0.25f;

const std::map<SDL_Keycode, EditBox::Key> EditingKeys = {
    {SDLK_BACKSPACE, EditBox::Key::Backspace}, {SDLK_DELETE, EditBox::Key::Delete}, {SDLK_LEFT, EditBox::Key::Left},
    {SDLK_RIGHT, EditBox::Key::Right},         {SDLK_HOME, EditBox::Key::Home},     {SDLK_END, EditBox::Key::End},
    {SDLK_RETURN, EditBox::Key::Done},         {SDLK_KP_ENTER, EditBox::Key::Done},
};

// Takes over a string that SDL allocated and frees it, also when copying throws. Null becomes an
// empty string.
std::string takeString(char* allocated) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(allocated, SDL_free);
    return owned ? owned.get() : "";
}

// Finished text is inserted, while a composition is handed over as the input method's current
// draft. The extended event's string must be freed by its receiver, so it is taken even when no
// box has the focus.
void handleText(const SDL_Event& event) {
    const std::string text = event.type == SDL_TEXTINPUT     ? event.text.text
                             : event.type == SDL_TEXTEDITING ? event.edit.text
                                                             : takeString(event.editExt.text);
    if (EditBox* box = EditBox::getFocused()) {
        event.type == SDL_TEXTINPUT ? box->insertText(text) : box->setComposition(text);
    }
}

}  // namespace

WindowInput::WindowInput(EventDispatcher& dispatcher, const WindowLayout& layout)
    : dispatcher_(dispatcher), layout_(layout) {
    // Otherwise SDL would report a finger as a mouse too, and one touch would arrive by two
    // routes.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT, instead of being cut to the
    // plain event's fixed buffer.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

void WindowInput::handle(const SDL_Event& event, float density) {
    // Mouse events come in desktop units: at density 2, x = 100 is pixel 200.
    const auto pointAt = [&](int x, int y) { pointer_ = layout_.toWorld({x * density, y * density}); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            pointAt(event.motion.x, event.motion.y);
            if (mouseDown_) {
                dispatcher_.touchMoved(MouseTouch, pointer_);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            pointAt(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) {
                handleMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (SDL_GetModState() & KMOD_CTRL) {
                // The precise value keeps the fractions of a notch that touchpads and smooth
                // wheels send.
                turnWheel(event.wheel.preciseY);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT: handleText(event); break;
    }
}

void WindowInput::update(float dt, float density) {
    if (pinch_) {
        updatePinch(dt);
    }
    updateTextInput(density);
}

void WindowInput::cancelTouches() {
    // Own state goes first, then the dispatcher's. A release that comes later finds no button down
    // or an unknown finger, and is dropped.
    mouseDown_ = false;
    fingers_.clear();
    pinch_.reset();
    dispatcher_.cancelAllTouches();
}

bool WindowInput::isOnScreen(Vec2 world) const {
    // The letterbox maps to points outside this rectangle, so no touch starts there. Moves and
    // releases are not tested, which lets a drag leave the screen and still end.
    return Rect(0, 0, layout_.screen.width, layout_.screen.height).contains(world);
}

void WindowInput::handleMouseButton(bool pressed) {
    // The pinch holds touch 0, which the mouse needs, so a click of the button ends it first.
    if (pressed && pinch_) {
        cancelTouches();
    }
    if (pressed && !isTouching() && isOnScreen(pointer_)) {
        mouseDown_ = true;
        dispatcher_.touchBegan(MouseTouch, pointer_);
    } else if (!pressed && std::exchange(mouseDown_, false)) {
        dispatcher_.touchEnded(MouseTouch, pointer_);
    }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL gives fingers as fractions of the window, so they scale by its pixels and need no
    // density.
    const Vec2 location = layout_.toWorld({finger.x * layout_.window.width, finger.y * layout_.window.height});
    if (finger.type == SDL_FINGERDOWN) {
        if (mouseDown_ || pinch_ || !isOnScreen(location)) {
            return;
        }
        int id = 0;
        // emplace() refuses an id in use: with 0 and 2 taken it fails on 0 and succeeds on 1.
        while (!fingers_.emplace(id, finger.fingerId).second) {
            ++id;
        }
        dispatcher_.touchBegan(id, location);
        return;
    }
    const auto found = std::ranges::find(fingers_, finger.fingerId, &decltype(fingers_)::value_type::second);
    // A finger that was turned away when it came down, or cancelled since, stays ignored until it
    // is lifted.
    if (found == fingers_.end()) {
        return;
    }
    const int id = found->first;
    if (finger.type == SDL_FINGERUP) {
        // The id is freed before the dispatcher hears of the release, so listeners already find
        // the finger gone.
        fingers_.erase(found);
        dispatcher_.touchEnded(id, location);
    } else {
        dispatcher_.touchMoved(id, location);
    }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key) {
    EditBox* box = EditBox::getFocused();
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
        // Holding the key down counts as one press.
        if (!key.repeat) {
            dispatcher_.keyPressed(KeyCode::Back);
        }
    } else if (box && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        box->insertText(takeString(SDL_GetClipboardText()));
    } else if (const auto found = EditingKeys.find(key.keysym.sym); box && found != EditingKeys.end()) {
        box->pressKey(found->second);
    }
}

void WindowInput::turnWheel(float notches) {
    // Only the first notch starts a pinch. Later ones change its reach and leave its centre, even
    // if the pointer has moved.
    if (!isTouching() && isOnScreen(pointer_)) {
        pinch_ = {pointer_, PinchStartReach, PinchStartReach};
        dispatcher_.touchBegan(0, pointer_ - Vec2{PinchStartReach, 0});
        dispatcher_.touchBegan(1, pointer_ + Vec2{PinchStartReach, 0});
    }
    if (pinch_) {
        const float reach = pinch_->wantedReach * std::pow(PinchFactorPerNotch, notches);
        // A reach of at least 1 keeps the two fingers from meeting, so their distance is never 0.
        pinch_->wantedReach = std::clamp<float>(reach, 1, layout_.screen.width);
        pinch_->idleSeconds = 0;
    }
}

void WindowInput::updatePinch(float dt) {
    // Each frame closes a share of the gap: at 60 frames a second a third, so a reach of 40 on its
    // way to 46 becomes 42. The limit of 1 stops a long frame from overshooting.
    pinch_->reach = std::lerp(pinch_->reach, pinch_->wantedReach, std::min(1.f, dt * PinchCatchUpPerSecond));
    dispatcher_.touchMoved(0, pinch_->center - Vec2{pinch_->reach, 0});
    dispatcher_.touchMoved(1, pinch_->center + Vec2{pinch_->reach, 0});
    pinch_->idleSeconds += dt;
    if (pinch_->idleSeconds >= PinchIdleSeconds) {
        // Lifting the fingers instead would press the button that one of them happens to rest on.
        cancelTouches();
    }
}

void WindowInput::updateTextInput(float density) const {
    const EditBox* box = EditBox::getFocused();
    // SDL's own state is compared, so input is started or stopped only when it disagrees with the
    // focus.
    if ((box != nullptr) != static_cast<bool>(SDL_IsTextInputActive())) {
        box ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (box) {
        const Rect world = box->getWorldBoundingBox();
        // World y runs up and window y down, so the box's top edge gives the smaller window y.
        // Dividing by the density turns pixels back into SDL's units.
        const Vec2 topLeft = layout_.toWindow({world.x, world.top()}) / density;
        const Vec2 extent = layout_.toWindow({world.right(), world.y}) / density - topLeft;
        const SDL_Rect area(topLeft.x, topLeft.y, extent.x, extent.y);
        SDL_SetTextInputRect(&area);
    }
}

}  // namespace platform
