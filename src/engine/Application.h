#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// What a host (the desktop window, the driver) calls in the program that it runs. All on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, with the director's frame size set. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    /// Background and foreground alternate; the program also goes to the background before it ends.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The screen has a new size or a new safe area, in pixels as the device is held now; the application hands both to
    /// the director.
    virtual void applicationScreenSizeChanged(int width, int height, Insets safeInsets) = 0;
};

}  // namespace engine
