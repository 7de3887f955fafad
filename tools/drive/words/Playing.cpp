// The words that play a stretch of the game by themselves.

#include "drive/Word.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/scene/BaseScene.h"
#include "ui/web/WebDialog.h"

using namespace engine;

namespace drive {
namespace {

constexpr const char* GrowingScene = "PlantScene";
constexpr double LongestStartSeconds = 120;
constexpr double GlanceSeconds = 0.25;

bool isGrowingSceneOnItsWay() {
    Scene* scene = Director::getInstance().getRunningScene();
    if (const auto* fade = dynamic_cast<FadeTransition*>(scene)) {
        scene = fade->getIncoming();
    }
    return Screen::classOf(*scene) == GrowingScene;
}

/// Agrees to whatever is asked, closes whatever else is open, and otherwise taps the screen.
void moveOn(Phone& phone) {
    const Screen screen;
    if (screen.dialogs().empty()) {
        phone.tap(BaseScene::getFullScreenCenter());
    } else if (const auto close = screen.findWidget(WebDialog::CloseButtonName)) {
        phone.tap(close->point);
    } else if (screen.topDialog() && screen.topDialog()->isWaiting()) {
        if (const auto ok = screen.findWidget(DialogBase::OkButtonName)) {
            phone.tap(ok->point);
        } else {
            phone.pressBack();
        }
    }
}

/// Loads the script state of a player who has seen every tutorial, or every one but that.
void finishAllScripts(std::optional<int> except = {}) {
    const GameDataObject<GameData::Script::Data> scripts("gd/sc.bin");
    std::vector<int> ids;
    for (const auto* script : orEmpty(scripts->entries())) {
        if (script->id() != except) {
            ids.push_back(script->id());
        }
    }
    // The script manager's saved fields, in their order: idle, in no script, at its first command, with no target
    // and no result, and the scripts that are over.
    constexpr int Idle = static_cast<int>(ScriptManager::State::Idle);
    constexpr int None = -1;
    msgpack::zone zone;
    msgpack::object(std::tuple(Idle, None, 0, None, 0, ids), zone).convert(ScriptManager::getInstance());
}

void openAllFeatures() {
    using enum SystemFlag;
    for (const SystemFlag flag :
         {SavingAllowed, TutorialFinished, SecondLogAvailable, LogListButtonEnabled, LibraryIndexButtonEnabled,
          LicenseCardButtonEnabled, ItemButtonEnabled, OtasukeButtonEnabled, LibraryButtonEnabled, MuseumButtonEnabled,
          QuestButtonEnabled, SecondItemTabEnabled, LockModeEnabled, ReplantModeEnabled, ReplantAcrossLogsEnabled,
          ChangeLogButtonEnabled}) {
        Inventory::getInstance().setSystemFlag(flag, true);
    }
}

const Word onlyScript("only-script", [](Phone&, const Line& line) { finishAllScripts(line.integer(0)); });

const Word start("start", [](Phone& phone, const Line& line) {
    const bool unlocked = line.count() > 0;
    if (unlocked && line.rest() != "unlocked") {
        throw Failure("'start' takes only 'unlocked'");
    }
    for (double spent = 0; !phone.waitUntil(isGrowingSceneOnItsWay, GlanceSeconds); spent += GlanceSeconds) {
        if (spent > LongestStartSeconds) {
            throw Failure("The growing scene never came");
        }
        moveOn(phone);
    }
    // The scene has loaded the save by now, and runs no script until its fade is over.
    if (unlocked) {
        finishAllScripts();
    }
    phone.await(GrowingScene, [] { return Screen().sceneClass() == GrowingScene; });
    if (unlocked) {
        openAllFeatures();
    }
    phone.frame();
});

}  // namespace
}  // namespace drive
