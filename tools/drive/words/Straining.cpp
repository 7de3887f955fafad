// The words that try to break the game.

#include "drive/Monkey.h"
#include "drive/Restart.h"
#include "drive/Word.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "foundation/events/SystemEvent.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/save/GameStateManager.h"
#include "rules/inventory/Inventory.h"
#include "scene/plant/PlantScene.h"
#include "ui/PauseManager.h"

using namespace engine;

namespace drive {
namespace {

constexpr int InputsPerSettling = 400;
constexpr int InputsPerRestart = 1500;

constexpr int SettlingTicksPerFrame = 10;
constexpr int MostSettlingSteps = 400;
constexpr double GlanceSeconds = 0.5;
/// The back key leaves a mode, then closes a panel, then asks whether to leave.
constexpr int MostBackPresses = 3;

bool isAtRest() {
    return Screen().isReady("PlantScene");
}

/// Something that a script or the queue opens a moment later does not count as rest.
bool staysAtRest(Phone& phone) {
    return !phone.waitUntil(std::not_fn(isAtRest), GlanceSeconds);
}

/// Takes turns between the back key and doing what the screen asks for, since some windows take only one of them.
void returnToGrowingScene(Phone& phone) {
    for (int step = 0; !staysAtRest(phone); ++step) {
        if (step == MostSettlingSteps) {
            throw Failure("The screen is stuck");
        }
        const Screen screen;
        if (screen.dialogs().empty() && screen.sceneClass() == "TitleScene") {
            Word::run(phone, "start");
        } else if (step % 2 == 0) {
            phone.pressBack();
            phone.wait(GlanceSeconds);
        } else {
            Word::run(phone, fmt::format("follow {}", GlanceSeconds));
        }
    }
}

void expectCountersAtZero() {
    if (!PauseManager::getInstance().isBalanced()) {
        throw Failure("Nothing is open, but the pause counters are not at 0");
    }
    if (!DeviceRotationManager::getInstance().isEnable()) {
        throw Failure("Nothing is open, but the rotation counter is not at 0");
    }
}

void expectBackKeyToWork(Phone& phone) {
    for (int presses = 0; staysAtRest(phone); ++presses) {
        if (presses == MostBackPresses) {
            throw Failure("The growing scene does not hear the back key");
        }
        phone.pressBack();
    }
}

void settle(Phone& phone) {
    log::info("Closing everything");
    Director::getInstance().getEventDispatcher().cancelAllTouches();
    phone.setTicksPerFrame(SettlingTicksPerFrame);
    returnToGrowingScene(phone);
    expectCountersAtZero();
    expectBackKeyToWork(phone);
    returnToGrowingScene(phone);
    expectCountersAtZero();
}

const Word monkey("monkey", [](Phone& phone, const Line& line) {
    Monkey monkey(phone);
    for (int left = line.integer(0) - 1; left >= 0; --left) {
        monkey.act();
        const bool hasQuit = Director::getInstance().hasEnded();
        if (hasQuit || monkey.happensOnceIn(InputsPerRestart)) {
            if (hasQuit || monkey.happensOnceIn(2)) {
                phone.enterBackground();
            }
            throw Restart{fmt::format("monkey {}", left)};
        }
        if (monkey.happensOnceIn(InputsPerSettling)) {
            settle(phone);
        }
    }
    settle(phone);
});

const Word keepSaving("keep-saving", [](Phone& phone, const Line& line) {
    Inventory& inventory = Inventory::getInstance();
    // Forced, or a save that the game does not allow yet would pass for one that was written.
    bool forced = true;
    for (int left = line.integer(0); left > 0; --left) {
        inventory.addFp(1, false);
        SystemEvent::sendEvent(SystemEvent::EventType::RequestToSave, &forced);
        fmt::print("{} {}\n", GameStateManager::getInstance().hasLastSaveFailed() ? "lost" : "saved",
                   inventory.getFp());
        std::fflush(stdout);
    }
    phone.frame();
});

}  // namespace
}  // namespace drive
