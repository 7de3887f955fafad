// The word that plays the game from its start as a player would: a few short visits a day, touches and time away
// alone. It looks at the rules only to choose what to touch next, and writes down the day of each milestone.

#include <algorithm>
#include <map>

#include "drive/Restart.h"
#include "drive/Scrolling.h"
#include "drive/Word.h"
#include "engine/base/Clock.h"
#include "foundation/data/GameDataManager.h"
#include "quest/panels/QuestPanel.h"
#include "quest/panels/RewardPanel.h"
#include "rules/inventory/FunglingHarvestState.h"
#include "rules/inventory/Inventory.h"
#include "rules/inventory/ItemState.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/ClearConditions.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/dialogs/EquipmentListCell.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogBase.h"

using namespace engine;
using GameData::RewardPanel::ClearConditionType;
using GameEnums::ItemType;

namespace drive {
namespace {

constexpr double SecondsPerDay = 24 * 60 * 60;
/// The time away after each of the day's visits, from a morning's visit on: four short looks a day.
constexpr double HoursAway[] = {4.5, 6, 4.5, 9};
constexpr double SecondsPerHour = 60 * 60;
/// Every so many visits the game is ended and launched again.
constexpr int VisitsPerRestart = 9;
constexpr double SettleSeconds = 20;
constexpr int KindCount = 56;
constexpr std::size_t LogCount = 6;
constexpr int ReplantsPerVisit = 3;
constexpr double FirstSittingSeconds = 15 * 60;
constexpr double QuickestFoodSeconds = 60;
constexpr int ThemeCount = 14;
constexpr double RevealSeconds = 3;
/// A mold may take more than one touch.
constexpr int MoldRounds = 5;
constexpr double MoldTapSeconds = 0.3;
constexpr const char* WideScreen = "1366x768";
/// The two kinds that grow on every log come first; the dried one grows only where nothing feeds the log.
constexpr std::uint32_t DriedKindId = 2;
constexpr int FirstRareKindId = 3;
constexpr int GradeCount = 3;

void run(Phone& phone, const std::string& line) {
    Word::run(phone, Line(line));
}

bool canTouch(const std::string& name) {
    return Screen().findWidget(name).has_value();
}

Inventory& inventory() {
    return Inventory::getInstance();
}

/// Reads each message and closes each window until the garden is quiet again.
void settle(Phone& phone) {
    run(phone, fmt::format("follow {}", SettleSeconds));
    if (!PlantScene::getRunning() || !Screen().dialogs().empty()) {
        for (int tries = 0; tries < 10 && !Screen().isReady("PlantScene"); ++tries) {
            phone.pressBack();
            phone.wait(1);
            if (Screen().findWidget(DialogBase::OkButtonName)) {
                phone.tap(Screen().findWidget(DialogBase::OkButtonName)->point);
                phone.wait(1);
            }
        }
    }
    phone.await("a quiet garden", [] { return Screen().isReady("PlantScene"); });
}

int foundKinds() {
    int found = 0;
    for (int id = 1; id <= KindCount; ++id) {
        found += inventory().getNumberOfHarvestsByFunglingId(id) > 0;
    }
    return found;
}

bool hasRareKind() {
    for (int id = FirstRareKindId; id <= KindCount; ++id) {
        if (inventory().getNumberOfHarvestsByFunglingId(id) > 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::uint32_t> ownedLogs() {
    return inventory().getSortedOwnedItemIds(ItemType::Wood);
}

std::uint32_t plantOf(std::uint32_t woodId) {
    for (const auto* log : GameDataManager::getInstance().getItemList(ItemType::Wood)) {
        if (static_cast<std::uint32_t>(log->id()) == woodId) {
            return static_cast<std::uint32_t>(log->parameter());
        }
    }
    return 0;
}

int logsAtTopGrade() {
    int top = 0;
    for (const std::uint32_t id : ownedLogs()) {
        top += inventory().getGrade(id) >= GradeCount;
    }
    return top;
}

/// A log has nothing more to give once it is at its top grade and each of its kinds stands in the museum.
bool isLogDone(std::uint32_t id) {
    const std::uint32_t kinds = inventory().getNumberOfFunglingKindForWood(id);
    return inventory().getGrade(id) >= GradeCount &&
           inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Silver, id) >= kinds;
}

/// The log that the box of this one should hold: the first whose encyclopedia has a gap, else the first below its
/// top grade, else the first with a kind still short of the museum; the one in the box when none is.
std::uint32_t logForBox(std::uint32_t inBox) {
    const auto first = [inBox](const std::function<bool(std::uint32_t)>& isWanted) -> std::optional<std::uint32_t> {
        for (const std::uint32_t id : ownedLogs()) {
            if (plantOf(id) == plantOf(inBox) && isWanted(id)) {
                return id;
            }
        }
        return std::nullopt;
    };
    const auto hasGap = [](std::uint32_t id) {
        return inventory().getNumberOfHarvestedFunglingKindForWood(id) < inventory().getNumberOfFunglingKindForWood(id);
    };
    const auto isBelowTop = [](std::uint32_t id) { return inventory().getGrade(id) < GradeCount; };
    const auto isShort = [](std::uint32_t id) { return !isLogDone(id); };
    return first(hasGap).value_or(first(isBelowTop).value_or(first(isShort).value_or(inBox)));
}

/// The milestones, each with the day on which it fell. It travels across a restart as the words of a line.
class Diary {
public:
    explicit Diary(Clock::TimePoint start) : start_(start) {}
    /// From the words that words() gave, after the first `skip` of the line.
    Diary(const Line& line, std::size_t skip) {
        start_ = Clock::TimePoint(std::chrono::seconds(line.integer(skip)));
        quietDays_ = line.integer(skip + 1);
        for (std::size_t index = skip + 2; index + 1 < line.count(); index += 2) {
            days_[line.text(index)] = line.integer(index + 1);
        }
    }
    std::string words() const {
        std::string text = fmt::format(
            "{} {}", std::chrono::duration_cast<std::chrono::seconds>(start_.time_since_epoch()).count(), quietDays_);
        for (const auto& [milestone, day] : days_) {
            text += fmt::format(" {} {}", milestone, day);
        }
        return text;
    }

    int day() const {
        return static_cast<int>(std::chrono::duration<double>(Clock::now() - start_).count() / SecondsPerDay) + 1;
    }
    double hours() const { return std::chrono::duration<double>(Clock::now() - start_).count() / SecondsPerHour; }

    void note(const std::string& milestone, bool reached) {
        if (reached && !days_.contains(milestone)) {
            days_[milestone] = day();
            fmt::print("day {:>3} ({:6.2f} h): {}\n", day(), hours(), milestone);
            std::fflush(stdout);
        }
    }
    bool has(const std::string& milestone) const { return days_.contains(milestone); }

    /// The day's figures, once a day, and whether anything was new on it.
    void closeDay(const std::string& figures, bool isNew) {
        fmt::print("day {:>3} end: {}{}\n", day(), figures, isNew ? "" : "  (nothing new)");
        std::fflush(stdout);
        quietDays_ += !isNew;
    }
    int quietDays() const { return quietDays_; }

private:
    Clock::TimePoint start_;
    std::map<std::string, int> days_;
    int quietDays_ = 0;
};

/// Taps away every mold that has grown, one touch each.
void cureMolds(Phone& phone) {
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

/// Whether the encyclopedia of a garden still lacks the dried kind.
bool wantsDried() {
    return std::ranges::any_of(PlantScene::getRunning()->getPlantLogics(), [](const auto& log) {
        return !inventory().isFunglingHarvestedOnSpecificPlantId(static_cast<int>(plantOf(log->getWoodId())),
                                                                 DriedKindId);
    });
}

void harvest(Phone& phone) {
    run(phone, "sweep");
    settle(phone);
}

/// The longest food that the panel offers.
void feed(Phone& phone) {
    if (!canTouch("checkbox_foodtime")) {
        return;
    }
    run(phone, "tap checkbox_foodtime");
    phone.wait(0.5);
    for (int food = 5; food >= 1; --food) {
        if (const auto radio = Screen().findWidget(fmt::format("radio_time_{}", food))) {
            phone.tap(radio->point);
            break;
        }
    }
    settle(phone);
}

/// Reads each message, and leaves any other window by the back key, until the named one takes input again.
void backTo(Phone& phone, const std::string& dialog) {
    for (int step = 0; step < 20 && !Screen().isReady(dialog); ++step) {
        phone.wait(0.5);
        const Screen screen;
        if (screen.isReady(dialog) || !screen.topDialog() || !screen.topDialog()->isWaiting()) {
            continue;
        }
        if (screen.isReady("MessageDialog")) {
            const auto ok = screen.findWidget(DialogBase::OkButtonName);
            phone.tap(ok ? ok->point : BaseScene::getFullScreenCenter());
        } else {
            phone.pressBack();
        }
    }
    phone.await(dialog, [&] { return Screen().isReady(dialog); });
}

/// Touches the panel once its page is in the centre and at rest, swiping the pages towards it and reading whatever
/// message comes first.
void tapPanel(Phone& phone, int id) {
    for (int step = 0; step < 40; ++step) {
        backTo(phone, "RewardPanelDialog");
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
            const float reach = BaseScene::getScreenRect().width / (nearest < id ? -3 : 3);
            phone.drag({from, from + Vec2{reach, 0}}, 0.2);
        }
        phone.wait(0.5);
    }
    throw Failure("The panel of quest {} cannot be touched", id);
}

/// Opens the panel of each cleared quest, which stamps it and hands out its reward.
void collectQuests(Phone& phone) {
    auto& quests = RewardPanelManager::getInstance();
    if (!quests.getFirstUnconfirmedClearedPanelId() || !canTouch("ui_s_button_04")) {
        return;
    }
    run(phone, "tap ui_s_button_04");
    for (int tries = 0; tries < 30; ++tries) {
        backTo(phone, "RewardPanelDialog");
        phone.wait(1);
        const std::uint32_t id = quests.getFirstUnconfirmedClearedPanelId();
        if (!id) {
            break;
        }
        tapPanel(phone, static_cast<int>(id));
    }
    backTo(phone, "RewardPanelDialog");
    phone.pressBack();
    settle(phone);
}

/// Taps each development of the open log window that can be touched; a purse too thin is told and closed.
void developInWindow(Phone& phone) {
    for (int piece = 1; piece <= GradeCount; ++piece) {
        const std::string name = fmt::format("button_create_0{}", piece);
        const auto button = Screen().findWidget(name);
        if (!button) {
            continue;
        }
        phone.tap(button->point);
        phone.wait(0.5);
        if (!Screen().isReady("PurchaseDialog")) {
            continue;
        }
        run(phone, "tap button_ok");
        phone.wait(1);
        for (int step = 0; step < 10 && !Screen().isReady("WoodDialog"); ++step) {
            if (const auto ok = Screen().findWidget(DialogBase::OkButtonName)) {
                phone.tap(ok->point);
            } else {
                phone.tap(BaseScene::getFullScreenCenter());
            }
            phone.wait(1);
        }
    }
}

/// Null once the row has scrolled away or its list has closed.
const EquipmentListCell* findRow(std::uint32_t woodId) {
    for (const EquipmentListCell* row : Screen().visible<EquipmentListCell>()) {
        if (row->getWoodId() == woodId) {
            return row;
        }
    }
    return nullptr;
}

const Node& pictureOf(const EquipmentListCell& row) {
    // The row itself is only a holder at the corner of its picture.
    return row.getChildrenCount() > 0 ? *row.getChildren().front() : static_cast<const Node&>(row);
}

Vec2 middleOf(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

bool contains(const Rect& area, Vec2 point) {
    return point.x >= area.x && point.x <= area.right() && point.y >= area.y && point.y <= area.top();
}

/// Drags the row's list until the middle of the row is in sight; null when the row cannot be found.
const EquipmentListCell* bringIntoSight(Phone& phone, std::uint32_t woodId) {
    constexpr float Reach = 150;
    for (int drags = 0; drags < 4; ++drags) {
        const EquipmentListCell* row = findRow(woodId);
        if (!row) {
            return nullptr;
        }
        const Rect area = Screen::visibleAreaOf(pictureOf(*row));
        const Vec2 middle = middleOf(pictureOf(*row));
        if (contains(area, middle)) {
            return row;
        }
        const float direction = middle.y < area.y ? 1 : -1;
        phone.drag({area.center(), area.center() + Vec2{0, direction * Reach}}, 0.3);
        phone.wait(1);
    }
    return nullptr;
}

/// Answers each question with yes until the log list takes input again.
void agreeUntil(Phone& phone, const std::string& dialog) {
    for (int step = 0; step < 10 && !Screen().isReady(dialog); ++step) {
        phone.wait(1);
        if (Screen().isReady(dialog)) {
            break;
        }
        if (const auto ok = Screen().findWidget(DialogBase::OkButtonName)) {
            phone.tap(ok->point);
        } else {
            phone.tap(BaseScene::getFullScreenCenter());
        }
    }
}

/// Develops what the purse allows on each log, buys the next log and puts it in its box, and puts a log back in
/// once the one in the box has nothing more to give.
void tendLogs(Phone& phone) {
    if (!inventory().getSystemFlag(SystemFlag::LogListButtonEnabled) || !canTouch("checkbox_menu")) {
        return;
    }
    run(phone, "tap checkbox_menu");
    run(phone, "tap ui_button_equip");
    const auto isListReady = [] { return Screen().isReady("EquipmentList") || Screen().isReady("EquipmentDualList"); };
    phone.await("the log list", isListReady);
    const std::string list = Screen().isReady("EquipmentList") ? "EquipmentList" : "EquipmentDualList";
    for (const std::uint32_t id : ownedLogs()) {
        try {
            scrollUntil(
                phone, "the row of a log", [id] { return findRow(id) != nullptr; }, 0);
        } catch (const Failure&) {
            continue;
        }
        const EquipmentListCell* row = bringIntoSight(phone, id);
        if (!row || (isLogDone(id) && row->getWoodIdInBox() != id)) {
            continue;
        }
        const bool isInBox = row->getWoodIdInBox() == id;
        const bool isWanted = logForBox(row->getWoodIdInBox()) == id;
        phone.tap(middleOf(pictureOf(*row)));
        phone.wait(0.5);
        if (Screen().isReady("WoodDialog")) {
            developInWindow(phone);
            if (!isInBox && isWanted && canTouch(DialogBase::OkButtonName)) {
                run(phone, "tap button_ok");
                agreeUntil(phone, list);
            } else {
                phone.pressBack();
            }
        } else {
            agreeUntil(phone, list);
        }
        phone.await("the log list", isListReady);
    }
    // A log that is for sale may lie further down the list.
    for (const auto* log : GameDataManager::getInstance().getItemList(ItemType::Wood)) {
        const auto id = static_cast<std::uint32_t>(log->id());
        if (inventory().getItemState(ItemType::Wood, id).isNormal() && log->price() <= inventory().getFp()) {
            run(phone, fmt::format("tap-text {} FP", log->price()));
            agreeUntil(phone, list);
        }
    }
    phone.pressBack();
    settle(phone);
}

/// The points that the shop leaves in the purse for the logs, but for tools.
constexpr std::int32_t ShoppingReserve = 3000;
/// The shop lists the tools, which are bought once and fill its second tab, after everything else.
constexpr std::uint32_t FirstToolId = 8;

/// Buys each tool as soon as the purse allows, and with what is left over beyond a reserve, one of the things that
/// run for a while, a different one each visit.
void shop(Phone& phone, int visit) {
    if (!inventory().getSystemFlag(SystemFlag::ItemButtonEnabled) || !canTouch("button_item")) {
        return;
    }
    const auto& items = GameDataManager::getInstance().getItemList(ItemType::Item);
    std::vector<const GameData::ItemList::ItemEntry*> wanted;
    std::vector<const GameData::ItemList::ItemEntry*> extras;
    for (const auto* item : items) {
        const auto id = static_cast<std::uint32_t>(item->id());
        if (!inventory().getItemState(ItemType::Item, id).isNormal() || item->price() > inventory().getFp()) {
            continue;
        }
        if (id >= FirstToolId) {
            if (inventory().getSystemFlag(SystemFlag::SecondItemTabEnabled)) {
                wanted.push_back(item);
            }
        } else if (item->price() + ShoppingReserve <= inventory().getFp()) {
            extras.push_back(item);
        }
    }
    if (wanted.empty() && !extras.empty()) {
        wanted.push_back(extras[visit % extras.size()]);
    }
    if (wanted.empty()) {
        return;
    }
    run(phone, "tap button_item");
    phone.await("the shop", [] { return Screen().isReady("ItemDialog"); });
    for (const auto* item : wanted) {
        const auto id = static_cast<std::uint32_t>(item->id());
        const bool isTool = id >= FirstToolId;
        if (isTool && canTouch("radio_item_2")) {
            run(phone, "tap radio_item_2");
        } else if (!isTool && canTouch("radio_item_1")) {
            run(phone, "tap radio_item_1");
        }
        phone.wait(0.5);
        // The price buys; the name only tells what the thing does.
        run(phone, fmt::format("tap-text {} FP", item->price()));
        phone.wait(0.5);
        agreeUntil(phone, "ItemDialog");
    }
    phone.pressBack();
    settle(phone);
}

/// Rooms of the museum whose every figure has been revealed.
int completeThemes() {
    int complete = 0;
    for (const auto* room : GameDataManager::getInstance().getMuseums()) {
        complete += std::ranges::all_of(orEmpty(room->slots()), [](const auto* slot) {
            return inventory()
                .getFunglingHarvestState(slot->fungling_id())
                .isFlagSet(FunglingHarvestState::Flag::ShownInMuseum);
        });
    }
    return complete;
}

/// Walks through every room of the museum while it has a kind to reveal, and waits for each reveal.
void visitMuseum(Phone& phone) {
    if (!inventory().isMuseumUnconfirmedFunglingAvailable() || !canTouch("ui_s_button_03")) {
        return;
    }
    run(phone, "tap ui_s_button_03");
    phone.await("the museum", [] { return Screen().isReady("MuseumScene"); });
    for (int room = 0; room < ThemeCount; ++room) {
        // The reveals, and the messages that come after them.
        for (int look = 0; look < 2; ++look) {
            phone.wait(RevealSeconds);
            backTo(phone, "MuseumScene");
        }
        const Vec2 from = BaseScene::getFullScreenCenter();
        phone.drag({from, from - Vec2{BaseScene::getScreenRect().width / 3, 0}}, 0.1);
    }
    // The museum lets go only once it takes input again.
    for (int tries = 0; tries < 10 && !PlantScene::getRunning(); ++tries) {
        backTo(phone, "MuseumScene");
        try {
            run(phone, "walk 0");
            run(phone, "tap button_cancel");
        } catch (const Failure&) {
        }
        phone.wait(2);
    }
    settle(phone);
}

/// Whether an open quest that is not cleared yet asks for a deed of this type.
bool isAskedFor(ClearConditionType type) {
    auto& quests = RewardPanelManager::getInstance();
    for (std::uint32_t id = 1; id <= quests.getTotalNumberOfPanels(); ++id) {
        const auto* entry = quests.getRewardPanelEntry(id);
        if (entry && quests.getPanelDispState(id) == RewardPanelManager::RewardPanelDispState::Normal &&
            !quests.getPanelState(id).isCleared() &&
            std::ranges::any_of(*entry->conditions(), [type](const auto* need) { return need->type() == type; })) {
            return true;
        }
    }
    return false;
}

/// Watches the video for the gardener's help whenever the TV has charged.
void askForHelp(Phone& phone) {
    if (!inventory().getJiiOtasukeState().canUseOtasuke() || !canTouch("ui_s_button_01")) {
        return;
    }
    run(phone, "tap ui_s_button_01");
    phone.wait(0.5);
    agreeUntil(phone, "PlantScene");
    settle(phone);
}

/// Backs the garden up while a quest asks for it.
void backUp(Phone& phone) {
    if (!isAskedFor(ClearConditionType::Backups) || !canTouch("checkbox_menu")) {
        return;
    }
    run(phone, "tap checkbox_menu");
    run(phone, "tap ui_button_setting_3");
    phone.await("the settings", [] { return Screen().isReady("SettingsDialog"); });
    run(phone, "scroll-to ui_button_bu_01");
    run(phone, "tap ui_button_bu_01");
    agreeUntil(phone, "SettingsDialog");
    phone.pressBack();
    settle(phone);
}

/// Moves a few grown Funglings with the shovel to bare slots, the last one onto the other log when the wheelbarrow
/// allows it, while a quest asks for it.
void replant(Phone& phone) {
    const bool isAcross = isAskedFor(ClearConditionType::ReplantingsToOrigin) &&
                          inventory().getSystemFlag(SystemFlag::ReplantAcrossLogsEnabled) &&
                          PlantScene::getRunning()->getPlantLogics().size() > 1;
    if (!(isAskedFor(ClearConditionType::Replantings) || isAcross) ||
        !inventory().getSystemFlag(SystemFlag::ReplantModeEnabled) || !canTouch("checkbox_menu")) {
        return;
    }
    const auto& logs = PlantScene::getRunning()->getPlantLogics();
    const auto findSlot = [](PlantLogic& log, bool grown) {
        for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
            const auto& fungling = log.getFungling(slot);
            if (grown ? fungling.isAdult() && !fungling.isLocked() : fungling.isNone()) {
                return slot;
            }
        }
        return -1;
    };
    // Room for the shovel: a few harvested by hand.
    for (const auto& log : logs) {
        for (int picked = 0; picked < ReplantsPerVisit; ++picked) {
            if (const int grown = findSlot(*log, true); grown >= 0) {
                run(phone, fmt::format("tap-slot {} {}", &log - logs.data(), grown));
                phone.wait(1);
            }
        }
    }
    settle(phone);
    run(phone, "tap checkbox_menu");
    run(phone, "tap ui_button_fgl_1");
    run(phone, "tap radio_fglctrl_2");
    for (int move = 0; move < ReplantsPerVisit; ++move) {
        const std::size_t to = isAcross && move == ReplantsPerVisit - 1 ? 0 : logs.size() - 1;
        const std::size_t from = isAcross && move == ReplantsPerVisit - 1 ? logs.size() - 1 : to;
        const int grown = findSlot(*logs[from], true);
        const int bare = findSlot(*logs[to], false);
        if (grown >= 0 && bare >= 0) {
            run(phone, fmt::format("drag-slot {} {} {} {}", from, grown, to, bare));
            phone.wait(1);
        }
    }
    // A quest's banner may take the first touch.
    phone.wait(2.5);
    settle(phone);
    run(phone, "tap button_cancel");
    settle(phone);
}

/// Opens the picture for finding every kind from the gardener's card, once it is earned; true once it was shown.
bool lookAtCompletePicture(Phone& phone) {
    if (!inventory().getSystemFlag(SystemFlag::AllLibrariesCompleted) || !canTouch("checkbox_menu")) {
        return false;
    }
    for (const char* step : {"tap checkbox_menu", "tap ui_button_lc_2", "tap ui_button_kiwami", "until MessageDialog",
                             "tap button_ok", "until ImageViewer", "shot complete_picture.png"}) {
        run(phone, step);
    }
    phone.pressBack();
    run(phone, "until MessageDialog");
    run(phone, "tap button_ok");
    run(phone, "until LicenseCard");
    phone.pressBack();
    settle(phone);
    return true;
}

/// The first sitting: the quickest food, harvested each time it is eaten, for a quarter of an hour or until the
/// first development.
void sitForAWhile(Phone& phone) {
    for (double spent = 0; spent < FirstSittingSeconds && inventory().getNumberOfDevelopedEquipments() == 0;
         spent += QuickestFoodSeconds) {
        if (canTouch("checkbox_foodtime")) {
            run(phone, "tap checkbox_foodtime");
            run(phone, "tap radio_time_1");
        }
        phone.wait(QuickestFoodSeconds);
        harvest(phone);
        collectQuests(phone);
        tendLogs(phone);
    }
}

/// What the player has to show for the game so far; the points alone are nothing new.
std::string progress() {
    const auto& quests = RewardPanelManager::getInstance();
    return fmt::format("{} kinds, {} logs ({} at top grade), {} quests, {} themes, {} medals", foundKinds(),
                       ownedLogs().size(), logsAtTopGrade(), quests.getNumberOfCompletedPanels(), completeThemes(),
                       inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Copper) +
                           inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Silver) +
                           inventory().getNumberOfSpecificMedals(GameEnums::MedalType::Gold));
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
    run(phone, "start");
    if (!isResumed) {
        run(phone, "follow");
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
            run(phone, fmt::format("resize {}", WideScreen));
            settle(phone);
        }
        cureMolds(phone);
        // Only a garden left without food for a night grows a dried one, which its encyclopedia wants too.
        const bool isNight = visit % std::ssize(HoursAway) == std::ssize(HoursAway) - 1;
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
        const int slot = visit % std::ssize(HoursAway);
        if (slot == std::ssize(HoursAway) - 1) {
            diary.closeDay(figures(), progress() != lastProgress);
            lastProgress = progress();
        }
        run(phone, fmt::format("away {}", HoursAway[slot] * SecondsPerHour));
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
