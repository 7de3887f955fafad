// The word that plays the tutorials as a new player would.

#include <algorithm>

#include "drive/Word.h"
#include "engine/base/Clock.h"
#include "rules/inventory/Inventory.h"
#include "scene/plant/PlantScene.h"
#include "ui/banners/BannerNotification.h"
#include "ui/dialogs/Finger.h"
#include "ui/messages/MessageDialog.h"

using namespace engine;

namespace drive {
namespace {

constexpr double GlanceSeconds = 0.5;
constexpr double QuietSeconds = 3;
constexpr double LongestSeconds = 180;

double secondsSince(Clock::TimePoint time) {
    return std::chrono::duration<double>(Clock::now() - time).count();
}

/// Null when it points at nothing, or at something that a dialog covers.
const Finger* findFinger(const Screen& screen) {
    const auto fingers = screen.visible<Finger>();
    return !fingers.empty() && screen.isUncovered(*fingers[0]) ? fingers[0] : nullptr;
}

void obey(Phone& phone, const Finger& finger) {
    if (finger.getFingerType() == Finger::Type::Harvest) {
        Word::run(phone, "sweep");
    } else {
        phone.tap(finger.convertToWorldSpace({}));
    }
}

/// Turns a message's page or agrees to it, and leaves any other window.
void dismiss(Phone& phone, const Screen& screen, const DialogBase& dialog) {
    const bool isMessage = dynamic_cast<const MessageDialog*>(&dialog) != nullptr;
    if (const auto button = screen.findWidget(isMessage ? DialogBase::OkButtonName : DialogBase::CancelButtonName)) {
        phone.tap(button->point);
    } else if (isMessage) {
        phone.tap(BaseScene::getFullScreenCenter());
    } else {
        phone.pressBack();
    }
}

/// Does the one thing that the screen asks for; false when it is at rest and asks for nothing.
bool respond(Phone& phone) {
    const Screen screen;
    const DialogBase* dialog = screen.topDialog();
    const bool isOpen = !screen.dialogs().empty();
    const bool passesByItself = !dialog || !dialog->isWaiting() || dynamic_cast<const BannerNotification*>(dialog);
    if (!BaseScene::getRunning() || (isOpen && passesByItself)) {
        return true;
    }
    if (const Finger* finger = findFinger(screen)) {
        obey(phone, *finger);
        return true;
    }
    if (isOpen) {
        dismiss(phone, screen, *dialog);
    }
    return isOpen;
}

const Word follow("follow", [](Phone& phone, const Line& line) {
    const Clock::TimePoint start = Clock::now();
    Clock::TimePoint lastAsked = start;
    while (line.count() == 0 || secondsSince(start) < line.number(0)) {
        if (secondsSince(start) > LongestSeconds) {
            throw Failure("The tutorial is not over after {} s", LongestSeconds);
        }
        phone.wait(GlanceSeconds);
        if (respond(phone)) {
            lastAsked = Clock::now();
        } else if (secondsSince(lastAsked) < QuietSeconds) {
            continue;
        } else if (!PlantScene::getRunning()) {
            phone.pressBack();
        } else if (Inventory::getInstance().getSystemFlag(SystemFlag::TutorialFinished)) {
            return;
        }
    }
});

}  // namespace
}  // namespace drive
