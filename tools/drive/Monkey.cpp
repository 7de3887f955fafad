/*
 * Plays the game with random inputs. Each act() draws a habit by weight, sets a random frame
 * length, runs the habit, lets up to two frames pass and now and then draws the scene. The habits
 * reach the game through press(), move() and lift(), which keep in fingers_ where each finger is
 * down, or through the phone and its services. The choices come from the phone's generator, so
 * their order is part of what a seed repeats: an added or moved draw changes the run that follows.
 */
#include "drive/Monkey.h"

#include <ranges>

#include "drive/Word.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"
#include "platform/Services.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/Finger.h"

using namespace engine;

namespace drive {
namespace {

/// Mostly long frames, so that windows open and close within a few inputs.
constexpr int TicksPerFrame[] = {1, 4, 8, 15, 15, 15};
constexpr int InputsPerDrawing = 50;
// The most that a pause lasts; runFrames() may draw fewer, or none.
constexpr int PauseFrames = 12;
constexpr int GestureSteps = 3;
/// How seldom, as one time in so many, the monkey does something out of its way.
constexpr int HeldTapOneIn = 4;       ///< a tap stays down for a frame
constexpr int KeyOneIn = 3;           ///< a text box gets a key, not a text
constexpr int OfflineOneIn = 5;       ///< the phone has no network
constexpr int AnyNodeOneIn = 3;       ///< it aims at any node, not at a widget
constexpr int SecondFingerOneIn = 8;  ///< a tap uses the second finger

constexpr PixelSize Screens[] = {{640, 1136}, {1136, 640}, {720, 1560}, {1366, 768}, {768, 1024}, {1024, 768}};
// In seconds, from no time at all to 400 days. setClockBack() uses the same values with the sign
// turned.
constexpr double Absences[] = {0, 2, 90, 900, 4 * 3600, 86'400, 3 * 86'400, 400 * 86'400};
constexpr const char* Texts[] = {"7", "123", "ABCD", " ", "Wobbly Wanda the Third", "きのこ蕈", "<b>&amp;%s{}\"\\"};
constexpr const char* Links[] = {
    "https://funglings.invalid/velta/app/hopla?wid=1&wp=m0ssy7lantern4waltz2dew9drop5cap",
    "https://funglings.invalid/velta/app/hopla?wid=2&wp=00000000000000000000000000000000",
    "https://funglings.invalid/",
};

EventDispatcher& input() {
    return Director::getInstance().getEventDispatcher();
}

/// Fills a draw list and leaves it unrasterised.
void draw() {
    RenderTexture frame(Rect::of({}, Director::getInstance().getVisibleSize()));
    Director::getInstance().drawScene(frame.getRenderer());
}

}  // namespace

Monkey::~Monkey() {
    // A finger may still be down from an earlier input, and whoever uses the phone next would
    // inherit the touch.
    input().cancelAllTouches();
    phone_.setTicksPerFrame(1);
}

void Monkey::act() {
    // The weights add up to 1000, so each is the habit's share in a thousand inputs: 480 is nearly
    // every second one, 3 about one in 333. A new habit lowers the share of the others.
    static constexpr Habit Habits[] = {
        {"taps a target", 480, &Monkey::tapTarget},
        {"taps anywhere", 60, &Monkey::tapAnywhere},
        {"taps two targets", 60, &Monkey::tapTwoTargets},
        {"presses or lifts", 120, &Monkey::pressOrLift},
        {"slides", 80, &Monkey::slide},
        {"swipes", 60, &Monkey::swipe},
        {"pinches", 10, &Monkey::pinch},
        {"presses back", 40, &Monkey::pressBack},
        {"follows the finger", 30, &Monkey::followFinger},
        {"types", 25, &Monkey::type},
        {"turns the phone", 8, &Monkey::turn},
        {"goes away", 8, &Monkey::goAway},
        {"sets the clock back", 3, &Monkey::setClockBack},
        {"opens a link", 3, &Monkey::openLink},
        {"changes the surroundings", 5, &Monkey::changeSurroundings},
        {"pauses", 8, &Monkey::pause},
    };
    static auto weights = Habits | std::views::transform(&Habit::weight);
    static std::discrete_distribution<int> chooseHabit(weights.begin(), weights.end());

    const Habit& habit = Habits[chooseHabit(phone_.random())];
    log::info("The monkey {}", habit.name);
    // Set before the habit runs, because many habits run frames of their own. Half of the choices
    // are 15 ticks, a quarter of a second a frame.
    phone_.setTicksPerFrame(oneOf(TicksPerFrame));
    (this->*habit.input)();
    runFrames(2);
    if (happensOnceIn(InputsPerDrawing)) {
        draw();
    }
}

// The inputs

void Monkey::tapTarget() {
    const int finger = chooseFinger();
    press(finger, chooseTarget());
    // Otherwise the finger goes down and up with no frame between, and the game gets both before
    // its next update.
    if (happensOnceIn(HeldTapOneIn)) {
        phone_.frame();
    }
    lift(finger);
}

void Monkey::tapAnywhere() {
    const int finger = chooseFinger();
    press(finger, choosePoint());
    lift(finger);
}

void Monkey::tapTwoTargets() {
    press(0, chooseTarget());
    press(1, chooseTarget());
    runFrames(1);
    // Both fingers are down by now; either may be the first to leave, and 1 - first is the other.
    const int first = between(0, 1);
    lift(first);
    lift(1 - first);
}

void Monkey::pressOrLift() {
    // A finger pressed here stays down after the habit ends, so later inputs happen with it on the
    // screen.
    if (const int finger = between(0, 1); fingers_[finger]) {
        lift(finger);
    } else {
        press(finger, chooseTarget());
    }
}

void Monkey::slide() {
    const int finger = between(0, 1);
    if (!fingers_[finger]) {
        press(finger, chooseTarget());
    }
    // The finger is not lifted, so several slides can make one long drag.
    move(finger, happensOnceIn(2) ? chooseTarget() : choosePoint());
}

void Monkey::swipe() {
    const int finger = chooseFinger();
    const Vec2 from = chooseTarget();
    // Both ends are chosen before the press, which may itself change what is on the screen.
    const Vec2 to = choosePoint();
    press(finger, from);
    for (int step = 1; step <= GestureSteps; ++step) {
        // With three steps the finger stands at one third, two thirds and the end of the way.
        move(finger, from + (to - from) * (float(step) / GestureSteps));
        runFrames(1);
    }
    lift(finger);
}

void Monkey::pinch() {
    press(0, choosePoint());
    press(1, choosePoint());
    for (int step = 0; step < GestureSteps; ++step) {
        // Each step jumps to a fresh point, so the distance between the fingers grows and shrinks
        // at random.
        move(0, choosePoint());
        move(1, choosePoint());
        runFrames(1);
    }
    lift(1);
    lift(0);
}

void Monkey::pressBack() {
    input().keyPressed(KeyCode::Back);
}

void Monkey::followFinger() {
    const auto pointers = Screen().visible<Finger>();
    press(0, pointers.empty() ? chooseTarget() : pointers.front()->convertToWorldSpace({}));
    lift(0);
}

void Monkey::type() {
    // With no box in focus yet, a tap on a visible one comes first. Focus is asked for again
    // below, since the tap need not have given it.
    if (const auto boxes = Screen().visible<EditBox>(); !boxes.empty() && !EditBox::getFocused()) {
        press(0, Screen::centerOf(*oneOf(boxes)));
        lift(0);
    }
    if (EditBox* box = EditBox::getFocused(); !box) {
        tapTarget();
    } else if (happensOnceIn(KeyOneIn)) {
        // Covers the key values from 0 up to Done, so a key numbered after Done would not be
        // drawn.
        box->pressKey(static_cast<EditBox::Key>(between(0, static_cast<int>(EditBox::Key::Done))));
    } else {
        box->insertText(oneOf(Texts));
    }
}

void Monkey::turn() {
    phone_.turn(oneOf(Screens));
}

void Monkey::goAway() {
    phone_.goAway(oneOf(Absences));
}

void Monkey::setClockBack() {
    phone_.goAway(-oneOf(Absences));
}

void Monkey::openLink() {
    platform::links().deliver({oneOf(Links)});
}

void Monkey::changeSurroundings() {
    using enum platform::ScriptedAdService::Outcome;
    // Rewarded stands twice, which makes it two draws in five. The outcome and the network state
    // last until this habit comes round again.
    static constexpr std::array Outcomes{Rewarded, Rewarded, Skipped, LoadFails, ShowFails};
    phone_.services().ads->outcome = oneOf(Outcomes);
    phone_.services().activity->connected = !happensOnceIn(OfflineOneIn);
}

void Monkey::pause() {
    runFrames(PauseFrames);
}

// The hand

void Monkey::press(int finger, Vec2 point) {
    // A habit need not know whether an earlier one left this finger down: the old touch ends
    // before the new one begins.
    lift(finger);
    log::info("  finger {} down at {:.0f} {:.0f}", finger, point.x, point.y);
    input().touchBegan(finger, *(fingers_[finger] = point));
}

void Monkey::move(int finger, Vec2 point) {
    // Records the finger as down without a check, so a caller presses it first.
    input().touchMoved(finger, *(fingers_[finger] = point));
}

void Monkey::lift(int finger) {
    // The record is cleared before the game hears of the lift. Lifting a finger that is already up
    // does nothing.
    if (const auto point = std::exchange(fingers_[finger], std::nullopt)) {
        log::info("  finger {} up at {:.0f} {:.0f}", finger, point->x, point->y);
        input().touchEnded(finger, *point);
    }
}

void Monkey::runFrames(int most) {
    for (int left = between(0, most); left > 0; --left) {
        phone_.frame();
    }
}

// The choices

Vec2 Monkey::chooseTarget() {
    const Screen screen;
    if (!screen.widgets().empty() && !happensOnceIn(AnyNodeOneIn)) {
        const Screen::Widget* widget = &oneOf(screen.widgets());
        // A second draw keeps the monkey from leaving every window as soon as it is open.
        if (!widget->enabled || widget->name == DialogBase::CancelButtonName) {
            // The second draw is kept whatever it is, so disabled widgets and cancel buttons are
            // still hit, only less often.
            widget = &oneOf(screen.widgets());
        }
        log::info("  aims at {} on {}", widget->name, screen.sceneClass());
        return widget->point;
    }
    std::vector<Node*> things;
    for (Node* node : screen.visible<Node>()) {
        // Only nodes without children count, as a container's centre may lie on nothing. If none
        // is left uncovered, any point will do.
        if (node->getChildren().empty() && screen.isUncovered(*node)) {
            things.push_back(node);
        }
    }
    return things.empty() ? choosePoint() : Screen::centerOf(*oneOf(things));
}

Vec2 Monkey::choosePoint() {
    const Size size = Director::getInstance().getVisibleSize();
    return {float(between(0, int(size.width))), float(between(0, int(size.height)))};
}

/// Most of the game listens to the first finger alone.
int Monkey::chooseFinger() {
    return happensOnceIn(SecondFingerOneIn) ? 1 : 0;
}

bool Monkey::happensOnceIn(int times) {
    // With 4 it draws from 1 to 4 and holds for the 1, a chance of a quarter. The argument must be
    // at least 1.
    return between(1, times) == 1;
}

int Monkey::between(int least, int most) {
    // Both ends are included, and least must not exceed most; oneOf() therefore needs a range that
    // is not empty.
    return std::uniform_int_distribution(least, most)(phone_.random());
}

}  // namespace drive
