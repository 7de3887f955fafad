#pragma once

#include <chrono>

#include "engine/Application.h"
#include "engine/scene/Director.h"
#include "platform/desktop/HostLock.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowInput.h"

namespace platform {

/// Runs an application in a desktop window as a phone would: minimising is the background, a resize is a change of
/// screen size, and every way of closing goes through the background.
class Host {
public:
    /// Keeps the references. The insets are those of the phone that the window plays, held upright, in pixels.
    Host(engine::Application& application, Window& window, const HostLock& lock, engine::Insets uprightInsets = {});
    Host(const Host&) = delete;
    ~Host();

    /// Makes SIGINT, SIGTERM and SIGHUP end `run` like a closed window.
    static void catchSignals();

    /// Returns when the game ends; false when it did not launch.
    bool run();

private:
    using Time = std::chrono::steady_clock;

    void handleEvent(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void runFrame();
    void followWindowSize(Time::time_point now);
    void deliverPostedLinks();
    engine::Insets getSafeInsets() const;

    engine::Application& application_;
    Window& window_;
    const HostLock& lock_;
    engine::Director& director_ = engine::Director::getInstance();
    WindowLayout layout_;
    engine::Insets uprightInsets_;
    WindowInput input_;
    bool inBackground_ = false;
    Time::time_point lastFrame_;
    Time::time_point nextFrame_;
    Time::time_point lastResize_;
    Time::time_point nextLinkCheck_;
};

}  // namespace platform
