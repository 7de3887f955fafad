/*
 * Drives the application from one loop: a frame or, in the background, a wait, then the window's
 * events, then links left by other copies. Window events become the phone's life cycle, and other
 * events reach the input only in the foreground. The layout ties the parts together, since the
 * input, the scene's size and the presented picture all depend on it.
 */
#include "platform/desktop/Host.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/net/HttpClient.h"
#include "platform/SafeArea.h"
#include "platform/Services.h"

using namespace engine;
using namespace std::chrono_literals;

namespace platform {
namespace {

constexpr int DotsPerInchAtDensityOne = 160;
/// A stall must not make animations jump.
constexpr float LongestFrameSeconds = 0.25f;
/// The game rebuilds its screen and saves at each change of size, so a dragged edge must come to rest first.
constexpr auto ResizeRest = 150ms;
constexpr auto LinkCheckInterval = 500ms;
// Also bounds how long a signal or a posted link goes unnoticed in the background.
constexpr int BackgroundWaitMilliseconds = 250;

// The handler does no more than set this flag, as little else is allowed in one; the loop in run()
// looks at it.
std::atomic<bool> signalled = false;

}  // namespace

Host::Host(Application& application, Window& window, const HostLock& lock, Insets uprightInsets)
    : application_(application),
      window_(window),
      lock_(lock),
      layout_{window.getPixelSize(), WindowLayout::PhoneSize},
      uprightInsets_(uprightInsets),
      input_(director_.getEventDispatcher(), layout_) {
    layout_.screen = layout_.chooseScreen({});
    director_.setFrameSize(Size(layout_.screen.width, layout_.screen.height), getSafeInsets());
    // A density of 2 gives 320 dots per inch.
    director_.setDpi(static_cast<int>(DotsPerInchAtDensityOne * window.getDensity()));
}

Host::~Host() {
    HttpClient::getInstance().abortAll();
    director_.shutdown();
}

void Host::catchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { signalled = true; });
    }
}

bool Host::run() {
    if (!application_.applicationDidFinishLaunching()) {
        return false;
    }
    window_.show();
    lastFrame_ = Time::now();
    while (!signalled && !director_.hasEnded()) {
        if (inBackground_) {
            // With no event to fill in, the call leaves the event in the queue for the polling
            // loop below.
            SDL_WaitEventTimeout(nullptr, BackgroundWaitMilliseconds);
        } else {
            runFrame();
            std::this_thread::sleep_until(nextFrame_);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handleEvent(event);
        }
        deliverPostedLinks();
    }
    // Does nothing if the game is already in the background, so the application is not told twice.
    setInBackground(true);
    return true;
}

void Host::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        director_.end();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        }
    } else if (!inBackground_) {
        input_.handle(event, window_.getDensity());
    }
}

// Several window events can tell of the same change, so only a real change gets past the first
// check.
void Host::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) {
        return;
    }
    inBackground_ = inBackground;
    if (inBackground) {
        input_.cancelTouches();
        application_.applicationDidEnterBackground();
    } else {
        application_.applicationWillEnterForeground();
        // Time spent in the background must not count towards the next frame.
        lastFrame_ = Time::now();
    }
}

void Host::runFrame() {
    using Seconds = std::chrono::duration<float>;
    const Time::time_point now = Time::now();
    const float dt = std::min(Seconds(now - std::exchange(lastFrame_, now)).count(), LongestFrameSeconds);
    const auto interval = std::chrono::duration_cast<Time::duration>(Seconds(director_.getAnimationInterval()));
    // Deadlines follow one another at a fixed distance, whatever a frame's work takes. After a
    // stall the next one is now, so missed frames are not made up in a burst.
    nextFrame_ = std::max(nextFrame_ + interval, now);

    followWindowSize(now);
    input_.update(dt, window_.getDensity());
    director_.step(dt);
    window_.present(layout_);
}

// The window's size is taken over at once, but the screen's only after the rest: if the last
// change came at 1000 ms, the screen follows in the first frame from 1150 ms on. A change of
// rotation settings alone need not wait, unless a resize was just before it.
void Host::followWindowSize(Time::time_point now) {
    if (const PixelSize size = window_.getPixelSize(); size != layout_.window) {
        layout_.window = size;
        lastResize_ = now;
    }
    const PixelSize screen = layout_.chooseScreen(activity().rotationSettings());
    if (screen != layout_.screen && now - lastResize_ >= ResizeRest) {
        // Touches end while the layout still has the screen they began on.
        input_.cancelTouches();
        layout_.screen = screen;
        application_.applicationScreenSizeChanged(screen.width, screen.height, getSafeInsets());
    }
}

Insets Host::getSafeInsets() const {
    // A square screen counts as landscape.
    const bool isPortrait = layout_.screen.width < layout_.screen.height;
    return turnInsets(uprightInsets_, isPortrait ? Orientation::Portrait : Orientation::Landscape);
}

void Host::deliverPostedLinks() {
    if (Time::now() < nextLinkCheck_) {
        return;
    }
    nextLinkCheck_ = Time::now() + LinkCheckInterval;
    for (const std::string& url : lock_.takeLinks()) {
        window_.raise();
        links().deliver({url});
    }
}

}  // namespace platform
