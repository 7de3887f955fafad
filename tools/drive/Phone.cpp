/*
 * Runs the real game under a simulated clock and plays the part of the device and the player's
 * hands. Game time passes in frame(), which moves the clock, waits for real background work,
 * applies a turn of the screen, updates the game and then checks it for faults. Waits and gestures
 * are built from frames, with touches sent to the event dispatcher in between. Faults that the
 * game logs are collected and thrown later as a Failure. The clock, entropy and writable directory
 * are global, so they are set before the launch.
 */
#include "drive/Phone.h"

#include <fmt/ranges.h>

#include "animation/AnimationSpriteNode.h"
#include "app/backup/BackupManager.h"
#include "drive/Failure.h"
#include "drive/Screen.h"
#include "drive/Scrolling.h"
#include "engine/base/Entropy.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/SafeArea.h"
#include "platform/Settings.h"

using namespace engine;
using platform::Orientation;
using std::chrono::microseconds;

namespace drive {
namespace {

constexpr int DotsPerInchAtDensityOne = 160;
// At one tick a frame this makes five checks in a second of game time.
constexpr int FramesBetweenTextChecks = 12;
constexpr int PressFrames = 2;
// tapWidget() grants this twice: once for the widget to come into sight, once for it to stand
// still.
constexpr double WidgetPatienceSeconds = 5;
constexpr int PinchFrames = 20;
constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;
constexpr Color4 UnsafeShade{200, 0, 100, 90};

Orientation orientationOf(PixelSize size) {
    // A square screen counts as landscape.
    return size.width < size.height ? Orientation::Portrait : Orientation::Landscape;
}

PixelSize heldAs(Orientation orientation, PixelSize size) {
    return orientationOf(size) == orientation ? size : PixelSize{size.height, size.width};
}

/// Counted from the start, so that sixty ticks make exactly one second.
microseconds timeOf(std::int64_t ticks) {
    // Ticks 1, 2 and 3 fall at 16666, 33333 and 50000 microseconds. Adding a rounded 16666 for
    // each tick would lose 40 microseconds a second.
    return microseconds(ticks * MicrosecondsPerSecond / Phone::FramesPerSecond);
}

Director& director() {
    return Director::getInstance();
}

EventDispatcher& input() {
    return director().getEventDispatcher();
}

/// A label that hangs on the placeholder NAME is to be no wider than the layout's box NAME_room, if it has one.
bool overflowsRoom(const Label& label) {
    // The label must have a parent. One on the placeholder "title" is measured against
    // "title_room" in the nearest layout above it; layouts further up are not asked. The
    // horizontal scale of that node is taken as the width of the room.
    const std::string placeholder = AnimationSpriteNode::findPartName(*label.getParent());
    for (const Node* above = label.getParent(); above; above = above->getParent()) {
        if (const auto* layout = dynamic_cast<const AnimationSpriteNode*>(above)) {
            const Node* room = layout->getNodeByName(placeholder + "_room");
            return room && label.getContentSize().width > room->getScaleX();
        }
    }
    return false;
}

}  // namespace

Phone::Phone(const Setup& setup)
    : setup_(setup),
      screen_(heldAs(Orientation::Portrait, setup.size)),
      services_(setup.dataDirectory),
      builtInService_(setup.scratchDirectory / "service"),
      random_(setup.seed) {
    // The game may read files, the clock and random numbers while it launches, so all of this
    // comes before applicationDidFinishLaunching(). The screen starts upright even for a landscape
    // size; followRotation() turns it in a later frame if the game allows that.
    Files::setWritableDirectory(setup.dataDirectory);
    HttpClient::getInstance().setCaFile(platform::settings().caFile);
    Clock::pin(setup.time);
    // The same seed as random_, but a separate generator, so that the driver's draws do not shift
    // the game's.
    Entropy::replay(setup.seed);
    services_.activity->language = setup.language;
    director().setFrameSize(Size(screen_.width, screen_.height), getSafeInsets());
    director().setDpi(static_cast<int>(DotsPerInchAtDensityOne * services_.activity->density));
    // Faults are only stored here, in the middle of the game's own calls; checkContent() throws
    // them once control is back in the driver.
    log::setContentFaultObserver([this](const std::string& fault) { contentFaults_.push_back(fault); });
    if (!application_.applicationDidFinishLaunching()) {
        throw Failure("The game did not launch");
    }
}

Phone::~Phone() {
    // The observer points to this phone, so it is removed before the members go.
    log::setContentFaultObserver(nullptr);
    HttpClient::getInstance().abortAll();
    director().shutdown();
}

int Phone::framesIn(double seconds) const {
    // Two seconds at 4 ticks a frame are 30 frames. A time under half a frame rounds to none, a
    // negative one gives none, and the upper bound keeps the cast within an int.
    return static_cast<int>(std::clamp(std::round(seconds * FramesPerSecond / ticksPerFrame_), 0.0, double(INT32_MAX)));
}

void Phone::frame() {
    // The difference of two times since the start, not the time of one frame, keeps rounding from
    // adding up.
    Clock::advance(timeOf(ticks_ + ticksPerFrame_) - timeOf(ticks_));
    ticks_ += ticksPerFrame_;
    ++frames_;
    // Simulated time must not outrun the backup's worker or the network, which take real time.
    BackupManager::getInstance().waitUntilIdle();
    HttpClient::getInstance().waitUntilIdle();
    // Comes before the update, so that the game lays out this frame for the new screen.
    followRotation();
    // Real time, unlike the game's clock, and without the waits above or the checks below.
    const auto updateStart = std::chrono::steady_clock::now();
    director().step(static_cast<float>(ticksPerFrame_) / FramesPerSecond);
    if (frameWatch_) {
        frameWatch_(std::chrono::steady_clock::now() - updateStart);
    }
    if (frames_ % FramesBetweenTextChecks == 0) {
        checkTexts();
    }
    checkContent();
}

void Phone::followRotation() {
    const platform::RotationSettings rotation = services_.activity->rotationSettings();
    // setup_.size is how the player holds the phone, screen_ what the game has been given. They
    // differ while the rotation settings hold the game in another orientation.
    const PixelSize wanted = heldAs(rotation.choose(orientationOf(screen_), orientationOf(setup_.size)), setup_.size);
    if (rotation.enabled && wanted != screen_) {
        // Touches under way have points of the old screen, so they end before the size changes.
        // getSafeInsets() reads screen_, which must therefore be set before the call.
        input().cancelAllTouches();
        screen_ = wanted;
        application_.applicationScreenSizeChanged(screen_.width, screen_.height, getSafeInsets());
    }
}

Insets Phone::getSafeInsets() const {
    return platform::turnInsets(setup_.safeInsets, orientationOf(screen_));
}

void Phone::checkContent() {
    if (!contentFaults_.empty()) {
        // The exchange empties the list, so a fault is thrown once and does not fail a later
        // check.
        throw Failure("{}", fmt::join(std::exchange(contentFaults_, {}), "; "));
    }
}

void Phone::checkTexts() {
    for (const Label* label : Screen().labels()) {
        if (label->overflowsBox() || overflowsRoom(*label)) {
            throw Failure("A text overflows its box: {}", label->getString());
        }
        if (label->hasMissingGlyph()) {
            throw Failure("A text has a character that no font shows: {}", label->getString());
        }
    }
}

void Phone::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0; --left) {
        frame();
    }
}

bool Phone::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last, so a wait of 0 seconds
    // still tests it once and runs no frame.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        frame();
    }
    return true;
}

void Phone::await(const std::string& what, const std::function<bool()>& condition, double seconds) {
    if (!waitUntil(condition, seconds)) {
        throw Failure("Waited {} s in vain for {}", seconds, what);
    }
}

void Phone::tap(Vec2 point) {
    input().touchBegan(0, point);
    for (int i = 0; i < PressFrames; ++i) {
        frame();
    }
    input().touchEnded(0, point);
    // Gives the game one update in which to respond to the lift.
    frame();
}

void Phone::tapWidget(const std::string& name) {
    const auto isInSight = [&] { return Screen().findWidget(name).has_value(); };
    scrollUntil(*this, "the widget " + name, isInSight, WidgetPatienceSeconds);
    // A widget that is still sliding in would be gone from under the finger by the time it lifts.
    std::optional<Screen::Widget> widget;
    const auto standsStill = [&] {
        // Each test compares the widget with where the test before saw it. The first has nothing
        // to compare with, so at least one frame passes, and a widget that vanishes starts the
        // comparison afresh.
        const auto before = std::exchange(widget, Screen().findWidget(name));
        return before && widget && before->point.distance(widget->point) < 1;
    };
    await("the widget " + name, standsStill, WidgetPatienceSeconds);
    tap(widget->point);
}

void Phone::drag(const std::vector<Vec2>& path, double seconds) {
    const int legs = static_cast<int>(path.size()) - 1;
    // The path needs at least one point; a single one makes a press and a lift on the spot. Each
    // leg gets the same time whatever its length: three points in one second at one tick a frame
    // make 30 frames a leg.
    const int framesPerLeg = std::max(1, framesIn(seconds / std::max(1, legs)));
    input().touchBegan(0, path.front());
    for (int leg = 0; leg < legs; ++leg) {
        for (int step = 1; step <= framesPerLeg; ++step) {
            frame();
            input().touchMoved(0, path[leg] + (path[leg + 1] - path[leg]) * (float(step) / framesPerLeg));
        }
    }
    input().touchEnded(0, path.back());
    frame();
}

void Phone::pinch(float factor) {
    const Vec2 middle = director().getVisibleSize().center();
    const Vec2 widest{std::min(middle.x, middle.y) / 2, 0};
    // The wider end of the gesture is the same for any factor. On a 640x1136 view it is 160 from
    // the middle: factor 2 goes from 80 to 160, factor 0.5 from 160 to 80.
    const Vec2 start = widest / std::max(1.f, factor);
    Vec2 reach = start;
    input().touchBegan(0, middle - reach);
    input().touchBegan(1, middle + reach);
    for (int step = 1; step <= PinchFrames; ++step) {
        frame();
        reach = start * std::lerp(1.f, factor, float(step) / PinchFrames);
        input().touchMoved(0, middle - reach);
        input().touchMoved(1, middle + reach);
    }
    input().touchEnded(1, middle + reach);
    input().touchEnded(0, middle - reach);
    frame();
}

void Phone::pressBack() {
    input().keyPressed(KeyCode::Back);
    frame();
}

void Phone::goAway(double seconds) {
    enterBackground();
    comeBackAfter(seconds);
}

void Phone::comeBackAfter(double seconds) {
    // Moves the clock alone; ticks_ stays, so gameSeconds() leaves the absence out. A negative
    // time sets the clock back.
    Clock::advance(microseconds(std::llround(seconds * MicrosecondsPerSecond)));
    application_.applicationWillEnterForeground();
    frame();
}

void Phone::enterBackground() {
    input().cancelAllTouches();
    application_.applicationDidEnterBackground();
    // No frame runs here that would report what the game logged on its way to the background.
    checkContent();
}

void Phone::turn(PixelSize size) {
    // Only the wish is stored; followRotation() acts on it in this frame or in a later one, once
    // the settings allow it.
    setup_.size = size;
    frame();
}

void Phone::saveScreenshot(const std::string& path) {
    const Size screen = director().getVisibleSize();
    RenderTexture shot(Rect::of({}, screen), Color4::of(Color3::Black));
    director().drawScene(shot.getRenderer());
    // What a camera or a system bar would cover is shaded, so that a look at the picture tells what stands under it.
    const Insets unsafe = getSafeInsets();
    // The origin is the lower left corner, so the top strip starts at the height less its inset. A
    // side without an inset gives an empty strip, which is skipped.
    for (const Rect& strip : {Rect{0, screen.height - unsafe.top, screen.width, unsafe.top},
                              Rect{screen.width - unsafe.right, 0, unsafe.right, screen.height},
                              Rect{0, 0, screen.width, unsafe.bottom}, Rect{0, 0, unsafe.left, screen.height}}) {
        if (!strip.isEmpty()) {
            const RefPtr<LayerColor> shade = LayerColor::create(UnsafeShade, strip.size());
            shade->setPosition(strip.origin());
            shot.add(*shade);
        }
    }
    if (!shot.saveToFile(std::filesystem::absolute(path))) {
        throw Failure("Cannot write {}", path);
    }
    // Comes after the file is written, so that a fault met while drawing still leaves a picture to
    // look at.
    checkContent();
}

Phone::Setup Phone::currentSetup() const {
    // The copy has the size after any turn, but the seed and language of the launch, so a phone
    // started from it replays the entropy from its beginning.
    Setup now = setup_;
    now.time = Clock::now();
    return now;
}

}  // namespace drive
