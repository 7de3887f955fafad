#pragma once

#include "engine/Application.h"

/// The game as its host sees it: brings up the services and the first scene, and tells the scenes when the game goes
/// to the background, comes back, or gets another screen.
class GameApplication : public engine::Application {
public:
    /// Throws GameDataError, before any save is touched, when a game-data file cannot be read.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height, engine::Insets safeInsets) override;
    /// The platform tells of a new safe area on a screen that keeps its size.
    static void changeSafeInsets(engine::Insets safeInsets);

    /// Replaces the inventory and the preferences with those of the newest save, and applies the settings.
    static void loadSystemSettings();
    /// Tells the device whether the player has unlocked the landscape layout.
    static void updateLandscapeSetting();

private:
    /// The running scene lays itself out again when either changed.
    static void resizeScreen(engine::Size pixels, engine::Insets safeInsets);
};
