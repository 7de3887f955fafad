/*
 * Checks how a desktop window is translated for the game: WindowLayout picks the screen's size
 * from the window's, and WindowInput turns SDL finger events into touches on that screen.
 */
#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "platform/desktop/WindowInput.h"
#include "support/Stage.h"

using namespace engine;
using namespace platform;

namespace {

TEST(WindowLayoutTest, ScreenFollowsTheWindowAsFarAsTheRotationSettingsAllow) {
    using Type = RotationSettings::Type;
    constexpr PixelSize Before{450, 800};
    struct Case {
        const char* name;
        RotationSettings rotation;
        PixelSize window;
        PixelSize expected;
    };
    // A window of a forbidden shape keeps one side and shortens the other: 1366 by 568 gives 320
    // by 568. Extreme shapes are limited too, so 790 by 800 becomes 600 by 800.
    for (const Case& each : {
             Case{"a taller window", {}, {500, 1000}, {500, 1000}},
             Case{"landscape allowed", {.landscapeAllowed = true}, {1366, 768}, {1366, 768}},
             Case{"landscape not allowed", {}, {1366, 568}, {320, 568}},
             Case{"landscape forced", {true, Type::Landscape, true}, {568, 800}, {568, 320}},
             Case{"blocked", {false, Type::Device, true}, {1366, 768}, Before},
             Case{"nearly square", {}, {790, 800}, {600, 800}},
             Case{"a sliver", {}, {300, 2000}, {300, 700}},
         }) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((WindowLayout{each.window, Before}.chooseScreen(each.rotation)), each.expected) << each.name;
    }
}

TEST(WindowInputTest, FingersTakeTheLowestFreeIdAndTheLetterboxTakesNoTouch) {
    Stage stage;
    std::vector<std::string> heard;
    const auto note = [&](const char* phase) {
        return [&heard, phase](const Touch& touch, Event&) {
            heard.push_back(fmt::format("{} {} at {},{}", phase, touch.id, touch.location.x, touch.location.y));
            return true;
        };
    };
    TouchListener* listener = stage.scene().addTouchListener();
    listener->onBegan = note("down");
    listener->onEnded = note("up");

    // The screen is drawn at half size, 200 wide, with a bar of 100 on either side. A finger at
    // 0.625 is at 250 in the window, hence (250 - 100) * 2 = 300. Height counts from the bottom:
    // 800 - 200 = 600.
    const WindowLayout layout{.window = {400, 400}, .screen = {400, 800}};
    WindowInput input(stage.input, layout);
    // Finger 70 lands in the bar at 50, so it takes no id and its lifting over the screen is not
    // heard either. Finger 71 frees id 0, which 73 takes while 72 still holds 1.
    for (const auto& [type, finger, x] : {std::tuple{SDL_FINGERDOWN, 70, 0.125f},
                                          {SDL_FINGERDOWN, 71, 0.5f},
                                          {SDL_FINGERDOWN, 72, 0.625f},
                                          {SDL_FINGERUP, 70, 0.5f},
                                          {SDL_FINGERUP, 71, 0.5f},
                                          {SDL_FINGERDOWN, 73, 0.375f}}) {
        input.handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25f}}, 1);
    }
    EXPECT_THAT(heard,
                testing::ElementsAre("down 0 at 200,600", "down 1 at 300,600", "up 0 at 200,600", "down 0 at 100,600"));
}

}  // namespace
