// The word that plays the game from its start as a player would: a few short visits a day, touches and time away
// alone. It looks at the rules only to choose what to touch next, and writes down the day of each milestone.

#include "drive/Restart.h"
#include "drive/Word.h"
#include "drive/living/Diary.h"
#include "drive/living/Errands.h"
#include "drive/living/LogList.h"
#include "drive/living/Progress.h"
#include "drive/living/Windows.h"
#include "engine/base/Clock.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantScene.h"

using namespace engine;
using namespace drive::living;

namespace drive {
namespace {

/// The time away after each of the day's visits, from a morning's visit on: four short looks a day.
constexpr double HoursAway[] = {4.5, 6, 4.5, 9};
constexpr double SecondsPerHour = 60 * 60;
/// Every so many visits the game is ended and launched again.
constexpr int VisitsPerRestart = 9;
constexpr double FirstSittingSeconds = 15 * 60;
constexpr double QuickestFoodSeconds = 60;
constexpr const char* WideScreen = "1366x768";

/// The first sitting: the quickest food, harvested each time it is eaten, for a quarter of an hour or until the
/// first development.
void sitForAWhile(Phone& phone) {
    for (double spent = 0; spent < FirstSittingSeconds && inventory().getNumberOfDevelopedEquipments() == 0;
         spent += QuickestFoodSeconds) {
        if (canTouch("checkbox_foodtime")) {
            Word::run(phone, "tap checkbox_foodtime");
            Word::run(phone, "tap radio_time_1");
        }
        phone.wait(QuickestFoodSeconds);
        harvest(phone);
        collectQuests(phone);
        tendLogs(phone);
    }
}

std::string figures() {
    return fmt::format("{}, {} FP", progress(), inventory().getFp());
}

void noteMilestones(Phone& phone, Diary& diary) {
    const auto& quests = RewardPanelManager::getInstance();
    diary.note("first_rare_kind", hasRareKind());
    diary.note("first_development", inventory().getNumberOfDevelopedEquipments() > 0);
    diary.note("all_kinds", foundKinds() == KindCount);
    diary.note("every_log_at_top_grade", ownedLogs().size() == LogCount && logsAtTopGrade() == LogCount);
    diary.note("all_themes", completeThemes() == ThemeCount);
    diary.note("all_quests", quests.getNumberOfCompletedPanels() == quests.getTotalNumberOfPanels());
    if (!diary.has("all_complete_picture")) {
        diary.note("all_complete_picture", lookAtCompletePicture(phone));
    }
}

bool isOver(const Diary& diary) {
    return diary.has("all_kinds") && diary.has("every_log_at_top_grade") && diary.has("all_quests") &&
           diary.has("all_themes") && diary.has("all_complete_picture");
}

/// "play-on DAYS" plays from a new game for so many days at most; the rest of the line is its own, for a restart.
const Word playOn("play-on", [](Phone& phone, const Line& line) {
    const int days = line.integer(0);
    const bool isResumed = line.count() > 1;
    Diary diary = isResumed ? Diary(line, 2) : Diary(Clock::now());
    int visit = isResumed ? line.integer(1) : 0;
    Word::run(phone, "start");
    if (!isResumed) {
        Word::run(phone, "follow");
        noteMilestones(phone, diary);
        diary.note("tutorial_over", inventory().getSystemFlag(SystemFlag::TutorialFinished));
        sitForAWhile(phone);
    }
    std::string lastProgress = progress();
    for (; diary.day() <= days && !isOver(diary); ++visit) {
        settle(phone);
        // Both logs at once, side by side, as soon as the game lets the phone lie on its side.
        if (inventory().getSystemFlag(SystemFlag::SecondLogAvailable) &&
            BaseScene::getScreenRect().width < BaseScene::getScreenRect().height) {
            Word::run(phone, fmt::format("resize {}", WideScreen));
            settle(phone);
        }
        cureMolds(phone);
        // Only a garden left without food for a night grows a dried one, which its encyclopedia wants too.
        const int slot = visit % std::ssize(HoursAway);
        const bool isNight = slot == std::ssize(HoursAway) - 1;
        const bool letsDry = isNight && wantsDried();
        replant(phone);
        if (!letsDry) {
            harvest(phone);
        }
        askForHelp(phone);
        collectQuests(phone);
        if (!letsDry) {
            feed(phone);
        }
        shop(phone, visit);
        tendLogs(phone);
        visitMuseum(phone);
        backUp(phone);
        noteMilestones(phone, diary);
        if (isNight) {
            diary.closeDay(figures(), progress() != lastProgress);
            lastProgress = progress();
        }
        Word::run(phone, fmt::format("away {}", HoursAway[slot] * SecondsPerHour));
        if ((visit + 1) % VisitsPerRestart == 0) {
            phone.enterBackground();
            throw Restart{fmt::format("play-on {} {} {}", days, visit + 1, diary.words())};
        }
    }
    fmt::print("{} days without anything new; {}\n", diary.quietDays(), figures());
    if (!isOver(diary)) {
        throw Failure("The game is not over after {} days", days);
    }
});

}  // namespace
}  // namespace drive
