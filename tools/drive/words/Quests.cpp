// The words for the quest screens and the gardener's assistance.

#include <map>

#include "animation/AnimationSpriteNode.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "drive/Word.h"
#include "foundation/events/EventQueue.h"
#include "quest/dialogs/GetRewardDialog.h"
#include "quest/dialogs/RewardPanelNotification.h"
#include "quest/panels/QuestPanel.h"
#include "quest/panels/RewardPanel.h"

using namespace engine;

namespace drive {
namespace {

using DispState = RewardPanelManager::RewardPanelDispState;

// Drives quests in two ways: through the screen, by waiting for a panel and tapping it, and
// directly through the reward panel manager, by clearing conditions and setting display states.
// The words that change the manager's state do not wait for the screen to follow. The checks read
// either that state or the gauges' animation frames, and throw a Failure on a mismatch. Quest ids
// count from 1, conditions from 0.
constexpr double PatienceSeconds = 10;
/// Long enough for the phone to check a window's text.
constexpr double ReadingSeconds = 0.3;

RewardPanelManager& quests() {
    return RewardPanelManager::getInstance();
}

/// Null unless the panel's page is in the centre and at rest, with nothing over it.
const QuestPanel* findTouchablePanel(int id) {
    const Screen screen;
    for (const QuestPanel* panel : screen.visible<QuestPanel>()) {
        if (panel->getPanelId() == id && panel->getPage().isActive() && panel->getPage().isClosable()) {
            // A matching panel under a screen that is not ready gives null, so a caller that waits
            // simply asks again.
            return screen.isReady("RewardPanelDialog") ? panel : nullptr;
        }
    }
    return nullptr;
}

const QuestPanel& awaitPanel(Phone& phone, int id) {
    phone.await(
        fmt::format("the panel of quest {}", id), [id] { return findTouchablePanel(id); }, PatienceSeconds);
    // Looked up afresh, because the wait hands back no panel; no frame runs in between that could
    // move it away.
    return *findTouchablePanel(id);
}

// Clears every condition but leaves the display state alone, so the quest is not yet stamped. An
// unknown id fails before anything is changed.
void meetConditions(int id) {
    const auto* entry = quests().getRewardPanelEntry(id);
    if (!entry) {
        throw Failure("There is no quest {}", id);
    }
    for (unsigned index = 0; index < entry->conditions()->size(); ++index) {
        quests().getPanelState(id).setConditionCleared(index);
    }
}

// Goes through quests 1 to count in order, and does nothing for 0. A count beyond the last quest
// fails at the first missing id, with the earlier ones already stamped.
void stampQuests(int count) {
    for (int id = 1; id <= count; ++id) {
        meetConditions(id);
        quests().setPanelDispState(id, DispState::Completed);
        quests().tryToReward();
    }
}

// All windows are shown before the one wait, so a whole set takes 0.3 s instead of 0.3 s each.
// They are then removed directly, without a tap on their buttons. The caller's references keep
// them alive until the last is gone.
void read(Phone& phone, const std::vector<RefPtr<DialogBase>>& dialogs) {
    for (DialogBase* dialog : dialogs) {
        if (!dialog || !dialog->showAsModal()) {
            throw Failure("A window of the quests cannot be shown");
        }
    }
    phone.wait(ReadingSeconds);
    for (DialogBase* dialog : dialogs) {
        dialog->removeFromParent();
    }
}

float percentOf(const AnimationSpriteNode& gauge) {
    return std::round(gauge.getPlayer().getCurrentFrame());
}

/// The figures on the gauge as they stand from left to right, such as "3/10".
std::string readFigures(const AnimationSpriteNode& gauge) {
    // The map sorts by x, whatever the order of the nodes: a 7 at x 40, the stroke at 25 and a 2
    // at 10 read "2/7". Of two visible figures at the same x, only the later node's stays.
    std::map<float, char> figures;
    for (int index = 0; index < gauge.getNumberOfNodes(); ++index) {
        const Node* part = gauge.getNode(index);
        const auto* digit = dynamic_cast<const AnimationSpriteNode*>(part);
        // Hidden parts are left out, so digits the gauge does not use add nothing to the text.
        if (part->isVisibleInTree() && (digit || gauge.getNodeName(index) == "stroke")) {
            figures[part->getPositionX()] = digit ? static_cast<char>('0' + digit->getPlayer().getCurrentFrame()) : '/';
        }
    }
    std::string text;
    for (const auto& [x, figure] : figures) {
        text += figure;
    }
    return text;
}

const Word untilQuest("until-quest", [](Phone& phone, const Line& line) { awaitPanel(phone, line.integer(0)); });

const Word tapQuest("tap-quest", [](Phone& phone, const Line& line) {
    phone.tap(Screen::centerOf(awaitPanel(phone, line.integer(0))));
});

const Word expectQuests("expect-quests", [](Phone&, const Line& line) {
    static constexpr const char* Names[] = {"locked", "open", "stamped"};
    for (std::size_t i = 1; i < line.count(); ++i) {
        // The state's value is the index here, so the names must stay in the order of the enum.
        const char* state = Names[static_cast<int>(quests().getPanelDispState(line.integer(i)))];
        if (state != line.text(0)) {
            throw Failure("Quest {} is {}", line.integer(i), state);
        }
    }
});

const Word expectGauge("expect-gauge", [](Phone&, const Line& line) {
    const auto* gauge = dynamic_cast<AnimationSpriteNode*>(Screen().findPart("gauge_handle"));
    if (!gauge) {
        throw Failure("No gauge is on screen");
    }
    const float percent = percentOf(*gauge);
    const std::string figures = readFigures(*gauge);
    // Without a second argument the gauge must show no figures at all.
    if (percent != line.number(0) || figures != (line.count() > 1 ? line.text(1) : "")) {
        throw Failure("The gauge stands at {} and reads '{}'", percent, figures);
    }
});

const Word expectCharge("expect-charge", [](Phone&, const Line& line) {
    const Screen screen;
    const Node* track = screen.findPart("tv_gauge_back");
    for (const AnimationSpriteNode* gauge : screen.visible<AnimationSpriteNode>()) {
        // The charge gauge is recognized by its place, as a sibling of the track, and the first
        // visible one decides. Both bounds are inclusive: 20 40 accepts 20 and 40. Without a track
        // the search falls through to the failure below.
        if (track && gauge->getParent() == track->getParent()) {
            if (const float percent = percentOf(*gauge); percent < line.number(0) || percent > line.number(1)) {
                throw Failure("The charge stands at {}", percent);
            }
            return;
        }
    }
    throw Failure("The TV shows no gauge");
});

const Word clearQuest("clear-quest", [](Phone&, const Line& line) { meetConditions(line.integer(0)); });

const Word stampFirstQuests("stamp-quests", [](Phone&, const Line& line) { stampQuests(line.integer(0)); });

// Only queues the dialog; a script that needs it on screen has to wait for it afterwards.
const Word announceQuest("announce-quest", [](Phone&, const Line& line) {
    EventQueue::getInstance().enqueueDialog({"RewardPanel", line.text(0)});
});

const Word readQuests("read-quests", [](Phone& phone, const Line&) {
    using enum QuestDetailDialog2::Mode;
    const RewardPanelManager::Logs noLogs;
    for (int id = 1; std::cmp_less_equal(id, quests().getTotalNumberOfPanels()); ++id) {
        std::vector<RefPtr<DialogBase>> windows = {RewardPanelNotification::create(id, nullptr)};
        for (const auto mode : {InProgress, Completing, Completed}) {
            windows.emplace_back(QuestDetailDialog2::create(mode, id, noLogs, nullptr));
        }
        // The state is set before the reward is asked for, as when stamping, but the conditions
        // stay untouched. Each quest brings four windows, or five with a reward, and is left
        // completed afterwards.
        quests().setPanelDispState(id, DispState::Completed);
        if (const int reward = quests().tryToReward(); reward != RewardPanelManager::NoReward) {
            windows.emplace_back(GetRewardDialog::create(reward, nullptr));
        }
        read(phone, windows);
    }
});

// Each round runs the whole chain through the same words a script would use, including 900
// seconds, a quarter of an hour, away. The next round starts with the first button again, so the
// last step has to lead back to a screen that shows it.
const Word assist("assist", [](Phone& phone, const Line& line) {
    for (int left = line.integer(0); left > 0; --left) {
        for (const char* step : {"tap ui_s_button_01", "tap button_ok", "until PlayRewardedVideo", "tap button_ok",
                                 "wait 1", "away 900", "follow"}) {
            Word::run(phone, step);
        }
    }
});

}  // namespace
}  // namespace drive
