/*
 * Plays the chores of a visit to the plant scene by touches and script words, while reading the
 * game's own state to decide what to do. Errands that open a window first check that there is a
 * reason to and that the button can be touched, and otherwise return without a touch. Those that
 * go ahead finish with settle(), so that the next can start from there. The plant scene must be
 * running when an errand starts, since several use it without a check. A Failure from a word ends
 * the errand, except while leaving the museum.
 */
#include "drive/living/Errands.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/Word.h"
#include "drive/living/Progress.h"
#include "drive/living/Windows.h"
#include "foundation/data/GameDataManager.h"
#include "quest/panels/QuestPanel.h"
#include "quest/panels/RewardPanel.h"
#include "rules/inventory/Inventory.h"
#include "rules/inventory/ItemState.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantScene.h"

using namespace engine;
using GameData::RewardPanel::ClearConditionType;
using GameEnums::ItemType;

namespace drive::living {
namespace {

/// A mold may take more than one touch.
constexpr int MoldRounds = 5;
constexpr double MoldTapSeconds = 0.3;
/// The food panel's choices, radio_time_1 to radio_time_5, from the quickest to the longest.
constexpr int FoodChoices = 5;
// Bounds the loop in collectQuests(), which would not end if a quest stayed unconfirmed after its
// touch.
constexpr int MostQuests = 30;
// After this many rounds tapPanel() gives up with a Failure.
constexpr int MostPageSwipes = 40;
/// Swipes reach across a third of the screen.
constexpr float SwipesPerScreenWidth = 3;
constexpr double PageSwipeSeconds = 0.2;
constexpr double RoomSwipeSeconds = 0.1;
/// The points that the shop leaves in the purse for the logs, but for tools.
constexpr std::int32_t ShoppingReserve = 3000;
/// The shop lists the tools, which are bought once and fill its second tab, after everything else.
constexpr std::uint32_t FirstToolId = 8;
constexpr double RevealSeconds = 3;
/// A room's reveals, and then the messages that come after them.
constexpr int LooksPerRoom = 2;
constexpr int MostTriesToLeave = 10;
// With ten tries this gives the museum at least 20 s to let go.
constexpr double LeavingSeconds = 2;
// Counts both the Funglings picked from each log and the moves made afterwards.
constexpr int ReplantsPerVisit = 3;
/// A quest's banner may take the first touch after a replanting.
constexpr double BannerSeconds = 2.5;

/// Touches the panel once its page is in the centre and at rest, swiping the pages towards it and reading whatever
/// message comes first.
void tapPanel(Phone& phone, int id) {
    for (int step = 0; step < MostPageSwipes; ++step) {
        backTo(phone, "RewardPanelDialog");
        // Stays 0 while no page is at rest, and then the round only waits. Otherwise it ends up as
        // the id of the last panel seen on the resting page, which tells the direction to swipe.
        int nearest = 0;
        for (const QuestPanel* panel : Screen().visible<QuestPanel>()) {
            if (!panel->getPage().isActive() || !panel->getPage().isClosable()) {
                continue;
            }
            if (panel->getPanelId() == id) {
                phone.tap(Screen::centerOf(*panel));
                return;
            }
            nearest = panel->getPanelId();
        }
        if (nearest) {
            const Vec2 from = BaseScene::getFullScreenCenter();
            // A lower id in view means that the wanted page lies further on, so the finger goes
            // left. On a screen 900 wide, with panel 5 in view and 12 wanted, the reach is -300.
            const float reach =
                BaseScene::getScreenRect().width / (nearest < id ? -SwipesPerScreenWidth : SwipesPerScreenWidth);
            phone.drag({from, from + Vec2{reach, 0}}, PageSwipeSeconds);
        }
        phone.wait(GlanceSeconds);
    }
    throw Failure("The panel of quest {} cannot be touched", id);
}

/// The first slot of the log with a grown Fungling that the shovel can lift, or a bare one; -1 when there is none.
int findSlot(PlantLogic& log, bool grown) {
    for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
        const auto& fungling = log.getFungling(slot);
        if (grown ? fungling.isAdult() && !fungling.isLocked() : fungling.isNone()) {
            return slot;
        }
    }
    return -1;
}

}  // namespace

void cureMolds(Phone& phone) {
    // The positions are read afresh in each round, so a mold that outlives its touch is touched
    // again in the next. The errand ends early once none is left, and quietly after the last
    // round.
    for (int round = 0; round < MoldRounds; ++round) {
        std::vector<Vec2> molds;
        for (const auto& log : PlantScene::getRunning()->getPlantLogics()) {
            std::ranges::copy(log->getLivingMoldsPositions(), std::back_inserter(molds));
        }
        if (molds.empty()) {
            return;
        }
        for (const Vec2 mold : molds) {
            phone.tap(mold);
            phone.wait(MoldTapSeconds);
        }
        settle(phone);
    }
}

void harvest(Phone& phone) {
    Word::run(phone, "sweep");
    settle(phone);
}

void feed(Phone& phone) {
    if (!canTouch("checkbox_foodtime")) {
        return;
    }
    Word::run(phone, "tap checkbox_foodtime");
    phone.wait(GlanceSeconds);
    // Counts down from the longest, so the first choice that can be touched is the longest one on
    // offer. When none can be, nothing is chosen.
    for (int food = FoodChoices; food >= 1; --food) {
        if (const auto radio = Screen().findWidget(fmt::format("radio_time_{}", food))) {
            phone.tap(radio->point);
            break;
        }
    }
    settle(phone);
}

void collectQuests(Phone& phone) {
    auto& quests = RewardPanelManager::getInstance();
    if (!quests.getFirstUnconfirmedClearedPanelId() || !canTouch("ui_s_button_04")) {
        return;
    }
    Word::run(phone, "tap ui_s_button_04");
    for (int tries = 0; tries < MostQuests; ++tries) {
        backTo(phone, "RewardPanelDialog");
        phone.wait(ReadingSeconds);
        // Asked again after each touch, as the touch may have confirmed the quest; 0 means that
        // none is waiting.
        const std::uint32_t id = quests.getFirstUnconfirmedClearedPanelId();
        if (!id) {
            break;
        }
        tapPanel(phone, static_cast<int>(id));
    }
    // Any message over the panels has to go first, or the back key would meet it instead of the
    // dialog.
    backTo(phone, "RewardPanelDialog");
    phone.pressBack();
    settle(phone);
}

void shop(Phone& phone, int visit) {
    if (!inventory().getSystemFlag(SystemFlag::ItemButtonEnabled) || !canTouch("button_item")) {
        return;
    }
    const auto& items = GameDataManager::getInstance().getItemList(ItemType::Item);
    std::vector<const GameData::ItemList::ItemEntry*> wanted;
    std::vector<const GameData::ItemList::ItemEntry*> extras;
    for (const auto* item : items) {
        const auto id = static_cast<std::uint32_t>(item->id());
        // Leaves out what is not in the normal state or costs more than the purse holds, so the
        // later choices deal only with things that can be paid for.
        if (!inventory().getItemState(ItemType::Item, id).isNormal() || item->price() > inventory().getFp()) {
            continue;
        }
        if (id >= FirstToolId) {
            // Tools wait until their tab is open, since they could not be reached in the shop
            // before.
            if (inventory().getSystemFlag(SystemFlag::SecondItemTabEnabled)) {
                wanted.push_back(item);
            }
        } else if (item->price() + ShoppingReserve <= inventory().getFp()) {
            // With the reserve of 3000, an item of 500 FP is considered only from 3500 FP on.
            extras.push_back(item);
        }
    }
    if (wanted.empty() && !extras.empty()) {
        // Only when no tool is wanted, a single extra is bought, a different one from visit to
        // visit: with three extras, visit 7 takes index 1. The check for an empty list also guards
        // the remainder against a division by zero.
        wanted.push_back(extras[visit % extras.size()]);
    }
    if (wanted.empty()) {
        return;
    }
    Word::run(phone, "tap button_item");
    phone.await("the shop", [] { return Screen().isReady("ItemDialog"); });
    for (const auto* item : wanted) {
        const auto id = static_cast<std::uint32_t>(item->id());
        const bool isTool = id >= FirstToolId;
        // The tab is chosen anew for each item, because tools and extras stand on different ones.
        // A tab button that cannot be touched is passed over without a Failure.
        if (isTool && canTouch("radio_item_2")) {
            Word::run(phone, "tap radio_item_2");
        } else if (!isTool && canTouch("radio_item_1")) {
            Word::run(phone, "tap radio_item_1");
        }
        phone.wait(GlanceSeconds);
        // The price buys; the name only tells what the thing does.
        Word::run(phone, fmt::format("tap-text {} FP", item->price()));
        phone.wait(GlanceSeconds);
        // The purchase has to lead back to the shop before the next item or the back key.
        agreeUntil(phone, "ItemDialog");
    }
    phone.pressBack();
    settle(phone);
}

void visitMuseum(Phone& phone) {
    if (!inventory().isMuseumUnconfirmedFunglingAvailable() || !canTouch("ui_s_button_03")) {
        return;
    }
    Word::run(phone, "tap ui_s_button_03");
    phone.await("the museum", [] { return Screen().isReady("MuseumScene"); });
    for (int room = 0; room < ThemeCount; ++room) {
        for (int look = 0; look < LooksPerRoom; ++look) {
            // The wait comes before backTo(), to give a reveal time to appear and play.
            phone.wait(RevealSeconds);
            backTo(phone, "MuseumScene");
        }
        const Vec2 from = BaseScene::getFullScreenCenter();
        // The finger moves left by a third of the screen to bring in the next room, once after
        // each room's looks.
        phone.drag({from, from - Vec2{BaseScene::getScreenRect().width / SwipesPerScreenWidth, 0}}, RoomSwipeSeconds);
    }
    // The museum lets go only once it takes input again.
    for (int tries = 0; tries < MostTriesToLeave && !PlantScene::getRunning(); ++tries) {
        backTo(phone, "MuseumScene");
        // A word that fails here only costs this try: the Failure is dropped, and the loop waits
        // and starts over until the plant scene runs or the tries are used up.
        try {
            Word::run(phone, "walk 0");
            Word::run(phone, "tap button_cancel");
        } catch (const Failure&) {
        }
        phone.wait(LeavingSeconds);
    }
    settle(phone);
}

void askForHelp(Phone& phone) {
    if (!inventory().getJiiOtasukeState().canUseOtasuke() || !canTouch("ui_s_button_01")) {
        return;
    }
    Word::run(phone, "tap ui_s_button_01");
    phone.wait(GlanceSeconds);
    agreeUntil(phone, "PlantScene");
    settle(phone);
}

void backUp(Phone& phone) {
    // A backup is made only for a quest that asks for one, so other visits leave the menu closed.
    if (!isAskedFor(ClearConditionType::Backups) || !canTouch("checkbox_menu")) {
        return;
    }
    Word::run(phone, "tap checkbox_menu");
    Word::run(phone, "tap ui_button_setting_3");
    phone.await("the settings", [] { return Screen().isReady("SettingsDialog"); });
    Word::run(phone, "scroll-to ui_button_bu_01");
    Word::run(phone, "tap ui_button_bu_01");
    agreeUntil(phone, "SettingsDialog");
    phone.pressBack();
    settle(phone);
}

void replant(Phone& phone) {
    // Moving between logs takes a quest that asks for it, the feature unlocked and at least two
    // logs. With one log, the first and the last would be the same.
    const bool isAcross = isAskedFor(ClearConditionType::ReplantingsToOrigin) &&
                          inventory().getSystemFlag(SystemFlag::ReplantAcrossLogsEnabled) &&
                          PlantScene::getRunning()->getPlantLogics().size() > 1;
    if (!(isAskedFor(ClearConditionType::Replantings) || isAcross) ||
        !inventory().getSystemFlag(SystemFlag::ReplantModeEnabled) || !canTouch("checkbox_menu")) {
        return;
    }
    const auto& logs = PlantScene::getRunning()->getPlantLogics();
    // Room for the shovel: a few harvested by hand.
    for (const auto& log : logs) {
        for (int picked = 0; picked < ReplantsPerVisit; ++picked) {
            // The slot is looked up again for each pick, since the one before may have changed the
            // log. A log without a grown Fungling is left alone.
            if (const int grown = findSlot(*log, true); grown >= 0) {
                // The log's index is its distance from the start of the list, which works because
                // the reference points into that list.
                Word::run(phone, fmt::format("tap-slot {} {}", &log - logs.data(), grown));
                phone.wait(ReadingSeconds);
            }
        }
    }
    settle(phone);
    Word::run(phone, "tap checkbox_menu");
    Word::run(phone, "tap ui_button_fgl_1");
    Word::run(phone, "tap radio_fglctrl_2");
    for (int move = 0; move < ReplantsPerVisit; ++move) {
        // With two logs and isAcross, the first two moves stay within log 1 and the third goes
        // from log 1 to log 0. Without isAcross, all three stay within the last log.
        const std::size_t to = isAcross && move == ReplantsPerVisit - 1 ? 0 : logs.size() - 1;
        const std::size_t from = isAcross && move == ReplantsPerVisit - 1 ? logs.size() - 1 : to;
        const int grown = findSlot(*logs[from], true);
        const int bare = findSlot(*logs[to], false);
        // A move needs both a grown Fungling and a bare slot; when either is missing it is
        // skipped, and the next is still tried.
        if (grown >= 0 && bare >= 0) {
            Word::run(phone, fmt::format("drag-slot {} {} {} {}", from, grown, to, bare));
            phone.wait(ReadingSeconds);
        }
    }
    phone.wait(BannerSeconds);
    settle(phone);
    // Leaves the replanting mode, which would otherwise still be on for the next errand.
    Word::run(phone, "tap button_cancel");
    settle(phone);
}

// Returns true only after the whole tour, and false when it did not begin. A step that fails
// throws its Failure out of here, so the caller gets neither answer.
bool lookAtCompletePicture(Phone& phone) {
    if (!inventory().getSystemFlag(SystemFlag::AllLibrariesCompleted) || !canTouch("checkbox_menu")) {
        return false;
    }
    // Each step works on the window that the one before it opened, so the order is fixed.
    for (const char* step : {"tap checkbox_menu", "tap ui_button_lc_2", "tap ui_button_kiwami", "until MessageDialog",
                             "tap button_ok", "until ImageViewer", "shot complete_picture.png"}) {
        Word::run(phone, step);
    }
    phone.pressBack();
    // Closing the picture brings up another message, which has to be answered before the licence
    // card can be closed.
    Word::run(phone, "until MessageDialog");
    Word::run(phone, "tap button_ok");
    Word::run(phone, "until LicenseCard");
    phone.pressBack();
    settle(phone);
    return true;
}

}  // namespace drive::living
