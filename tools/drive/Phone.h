#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/base/Clock.h"
#include "engine/math/Geometry.h"
#include "engine/render/Image.h"
#include "platform/recording/RecordingServices.h"
#include "service/BuiltInService.h"

namespace drive {

/// The device that the real game runs on under the driver: a simulated clock, a screen that is drawn only on request,
/// and the player's hands. Whatever lets time pass throws a Failure when the game meets a content fault.
class Phone {
public:
    struct Setup {
        std::filesystem::path dataDirectory;
        engine::PixelSize size{640, 1136};
        std::string language = "en";
        std::uint32_t seed = 1;
        engine::Clock::TimePoint time;
        std::filesystem::path scratchDirectory;  ///< for what lies outside the phone; it lasts as long as the script
        engine::Insets safeInsets;               ///< in pixels, with the phone held upright
    };

    static constexpr int FramesPerSecond = 60;

    /// Hears of each frame just after the game's update, with the time that update took.
    using FrameWatch = std::function<void(std::chrono::nanoseconds update)>;

    /// Launches the game.
    explicit Phone(const Setup& setup);
    ~Phone();

    void frame();
    /// Makes each frame last this many sixtieths of a second, as on a slow device.
    void setTicksPerFrame(int ticks) { ticksPerFrame_ = ticks; }
    /// How much game time a frame lasts: so many sixtieths of a second.
    double frameSeconds() const { return static_cast<double>(ticksPerFrame_) / FramesPerSecond; }
    int ticksPerFrame() const { return ticksPerFrame_; }
    /// How much game time the frames since the launch have lasted; what the clock jumps while away is not counted.
    double gameSeconds() const { return static_cast<double>(ticks_) / FramesPerSecond; }
    void setFrameWatch(FrameWatch watch) { frameWatch_ = std::move(watch); }
    void wait(double seconds);
    /// Runs frames until the condition holds, for `seconds` at most; false when it never did.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Like waitUntil(), but a Failure that names what was awaited.
    void await(const std::string& what, const std::function<bool()>& condition, double seconds = 60);

    void tap(engine::Vec2 point);
    /// Waits a moment for the widget if it cannot be touched yet.
    void tapWidget(const std::string& name);
    /// One finger along the points, evenly in time.
    void drag(const std::vector<engine::Vec2>& path, double seconds);
    /// Two fingers about the middle of the screen.
    void pinch(float factor);
    void pressBack();

    /// The game goes to the background and the clock jumps, also backwards.
    void goAway(double seconds);
    void enterBackground();
    /// The second half of goAway(): the clock jumps, the game comes to the foreground and runs a frame.
    void comeBackAfter(double seconds);
    /// The screen follows as soon as the game's rotation settings let it.
    void turn(engine::PixelSize size);
    void saveScreenshot(const std::string& path);

    /// The setup with which the same phone would start now.
    Setup currentSetup() const;
    platform::RecordingServices& services() { return services_; }
    const service::BuiltInService& builtInService() const { return builtInService_; }
    /// For the driver's own choices, which leave the game's seeds alone.
    std::mt19937& random() { return random_; }

private:
    int framesIn(double seconds) const;
    void followRotation();
    /// As they stand on the screen that the game has now.
    engine::Insets getSafeInsets() const;
    void checkContent();
    void checkTexts();

    Setup setup_;
    engine::PixelSize screen_;
    platform::RecordingServices services_;
    service::BuiltInService builtInService_;
    GameApplication application_;
    std::mt19937 random_;
    std::vector<std::string> contentFaults_;
    std::int64_t frames_ = 0;
    std::int64_t ticks_ = 0;
    int ticksPerFrame_ = 1;
    FrameWatch frameWatch_;
};

}  // namespace drive
