/*
 * Gets past windows by looking at the screen, touching or pressing back, then pausing before the
 * next look. Each loop has a limit on its tries. After it, settle and backTo still await the
 * wanted screen, while agreeUntil just returns, so its caller has to check what is ready.
 */
#include "drive/living/Windows.h"

#include <fmt/format.h>

#include "drive/Word.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogBase.h"

namespace drive::living {
namespace {

constexpr double SettleSeconds = 20;
constexpr int MostSettlingTries = 10;
constexpr int MostStepsBack = 20;
constexpr int MostAnswers = 10;

}  // namespace

bool canTouch(const std::string& name) {
    return Screen().findWidget(name).has_value();
}

void tapOk(Phone& phone) {
    const auto ok = Screen().findWidget(DialogBase::OkButtonName);
    phone.tap(ok ? ok->point : BaseScene::getFullScreenCenter());
}

void settle(Phone& phone) {
    Word::run(phone, fmt::format("follow {}", SettleSeconds));
    if (!PlantScene::getRunning() || !Screen().dialogs().empty()) {
        for (int tries = 0; tries < MostSettlingTries && !Screen().isReady("PlantScene"); ++tries) {
            phone.pressBack();
            phone.wait(ReadingSeconds);
            // The back key may leave a window with an OK button on top, which is answered before
            // back is pressed again.
            if (const auto ok = Screen().findWidget(DialogBase::OkButtonName)) {
                phone.tap(ok->point);
                phone.wait(ReadingSeconds);
            }
        }
    }
    phone.await("a quiet garden", [] { return Screen().isReady("PlantScene"); });
}

void backTo(Phone& phone, const std::string& dialog) {
    for (int step = 0; step < MostStepsBack && !Screen().isReady(dialog); ++step) {
        phone.wait(GlanceSeconds);
        const Screen screen;
        // A pass that finds nothing to leave still uses up a step, so the 20 steps allow about ten
        // seconds of pauses.
        if (screen.isReady(dialog) || !screen.topDialog() || !screen.topDialog()->isWaiting()) {
            continue;
        }
        if (screen.isReady("MessageDialog")) {
            tapOk(phone);
        } else {
            phone.pressBack();
        }
    }
    phone.await(dialog, [&] { return Screen().isReady(dialog); });
}

void agreeUntil(Phone& phone, const std::string& dialog) {
    for (int step = 0; step < MostAnswers && !Screen().isReady(dialog); ++step) {
        phone.wait(ReadingSeconds);
        // Looks again because the dialog may have become ready during the pause, and a tap now
        // could press its own OK button.
        if (Screen().isReady(dialog)) {
            break;
        }
        tapOk(phone);
    }
}

}  // namespace drive::living
