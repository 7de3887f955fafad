/*
 * Steps through data-driven tutorial scripts as a state machine: Idle looks for a script whose
 * conditions hold, Running executes commands until one has to wait, and Waiting ends through a
 * poll, a trigger from the game or a dialog's result. These endings meet in finishCurrentCommand,
 * which records the outcome, moves to the next command and resumes running. The position is saved
 * along with the finished scripts, so loading checks it against the present script data.
 * Separately, each call of process places the finger according to the current tutorial target.
 */
#include "quest/script/ScriptManager.h"

#include <algorithm>

#include "app/RotationGesture.h"
#include "foundation/Hash.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/analytics/AttributionUtils.h"
#include "foundation/events/EventQueue.h"
#include "foundation/events/SystemEvent.h"
#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantScene.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"

using namespace GameData::Script;

namespace {

/// A wait's outcome, as SkipToLabelIfFailed reads it. A dialog that ends a wait hands on its own result, whose
/// cancel and OK are these.
constexpr int Failed = 0;
constexpr int Succeeded = 1;

// A missing argument reads as an empty text, so a script may leave out trailing ones.
std::string textOf(const ScriptCommand& command, unsigned index) {
    const auto& args = orEmpty(command.args());
    return index < args.size() ? args[index]->str() : "";
}

// Arguments are stored as text; one that is missing or does not begin with a number reads as 0.
int numberOf(const ScriptCommand& command, unsigned index) {
    return std::atoi(textOf(command, index).c_str());
}

bool holds(const StartCondition* condition) {
    switch (condition->type()) {
        case StartConditionType::FlagOn: {
            const auto& params = orEmpty(condition->params());
            return params.size() > 0 && Inventory::getInstance().getSystemFlag(params[0]);
        }
        case StartConditionType::QuestNotificationPending: return RewardPanelManager::getInstance().needsNotification();
        case StartConditionType::MuseumUnconfirmed:
            return FunglingNewFlagManager::getInstance().isMuseumUnconfirmedFlagOn();
        case StartConditionType::MoldedWoodShown:
            return PlantScene::getRunning() && PlantScene::getRunning()->isMoldedWoodShown();
    }
    // A condition type that the switch does not know counts as unmet, which keeps its script from
    // starting.
    return false;
}

bool canStartScript(const ScriptEntry& entry) {
    const auto& conditions = orEmpty(entry.start_conditions());
    // An empty list holds, so a script without conditions can start as soon as its turn comes.
    return std::all_of(conditions.begin(), conditions.end(), holds);
}

/// False also for the waits that only a trigger ends.
bool isPolledWaitOver(const ScriptCommand& command, const PlantLogic& plant) {
    Inventory& inventory = Inventory::getInstance();
    switch (command.type()) {
        case CommandType::WaitForHarvestCount:
            // This compares the values themselves, so mixed signedness cannot turn a negative
            // argument into a huge count.
            return std::cmp_greater_equal(inventory.getTotalNumberOfFunglings(), numberOf(command, 0));
        case CommandType::WaitForNoMolds: return plant.areMoldsEmpty();
        case CommandType::WaitForItemOwned:
            return inventory.getItemState(GameEnums::ItemType(numberOf(command, 0)), numberOf(command, 1)).isOwned();
        case CommandType::WaitForNoModalDialog:
            return BaseScene::getRunning() && BaseScene::getRunning()->isModalLayerEmpty();
        case CommandType::WaitForEventQueueIdle: return EventQueue::getInstance().isIdle();
        case CommandType::WaitForFlag:
            // The second argument is the wanted value: 0, or none at all, waits for the flag to be
            // cleared.
            return inventory.getSystemFlag(numberOf(command, 0)) == (numberOf(command, 1) != 0);
        default: return false;
    }
}

// The message is only queued and the script goes straight on; WaitForEventQueueIdle is there for
// scripts that must wait until the queue has run.
void queueMessage(const ScriptCommand& command) {
    using enum EventQueue::EventFlag;
    EventQueue::getInstance().enqueue(EventQueue::CreateDialogEvent, {"Message", textOf(command, 0)},
                                      textOf(command, 1) == "1" ? StartsWhilePaused : None, true);
}

void forceSave() {
    // The event takes its payload by pointer, so the value needs a variable of its own.
    const bool forced = true;
    SystemEvent::sendEvent(SystemEvent::EventType::RequestToSave, &forced);
}

}  // namespace

ScriptManager::ScriptManager() : scriptData_("gd/sc.bin"), tutorialData_("gd/tr.bin") {}

ScriptManager::~ScriptManager() = default;

void ScriptManager::initialize() {
    state_ = State::Idle;
    currentScriptId_ = None;
    commandIndex_ = 0;
    tutorialTargetId_ = None;
    lastResult_ = Failed;
    finishedScriptIds_.clear();
}

// When a poll ends a wait, the commands after it run in the same frame, up to the next wait, which
// is first polled in the following frame. A script chosen while idle likewise runs its first
// command one frame later.
void ScriptManager::process(const std::shared_ptr<PlantLogic>& plant) {
    while (processSub(*plant)) {
    }
    processFinger();
}

// True asks for another step in the same frame.
bool ScriptManager::processSub(PlantLogic& plant) {
    switch (state_) {
        case State::Idle: setRunnableScript(); break;
        case State::Running: runCommands(plant); break;
        case State::Waiting:
            // Waiting implies a current command: runCommands enters the state only with one, and
            // deserialize drops a saved position that has none.
            if (isPolledWaitOver(*getCurrentScriptCommand(), plant)) {
                finishCurrentCommand(Succeeded);
                return true;
            }
            break;
    }
    return false;
}

// Entries are tried in their stored order, so the first one that is unfinished and can start wins.
// The last result begins as Failed, so a SkipToLabelIfFailed ahead of any wait does skip.
void ScriptManager::setRunnableScript() {
    for (const ScriptEntry* entry : orEmpty(scriptData_->entries())) {
        if (!isScriptFinished(entry->id()) && canStartScript(*entry)) {
            state_ = State::Running;
            currentScriptId_ = entry->id();
            commandIndex_ = 0;
            tutorialTargetId_ = None;
            lastResult_ = Failed;
            return;
        }
    }
}

// The index stays on a command that waits, so that polls and triggers can read its arguments;
// finishCurrentCommand moves past it later. Running off the end marks the script as finished and
// frees the manager for another.
void ScriptManager::runCommands(PlantLogic& plant) {
    while (state_ == State::Running) {
        const ScriptCommand* command = getCurrentScriptCommand();
        if (!command) {
            finishedScriptIds_.insert(currentScriptId_);
            state_ = State::Idle;
        } else if (execCommand(*command, plant)) {
            ++commandIndex_;
        } else {
            state_ = State::Waiting;
        }
    }
}

// False when the command has to wait.
bool ScriptManager::execCommand(const ScriptCommand& command, PlantLogic& plant) {
    const auto number = [&](unsigned index) { return numberOf(command, index); };
    switch (command.type()) {
        case CommandType::ShowMessage: queueMessage(command); break;
        // A dialog on screen means that the script has to wait, hence the negation.
        case CommandType::RequestRotation: return !requestRotation(number(0));
        case CommandType::SetFlag: Inventory::getInstance().setSystemFlag(number(0), number(1) != 0); break;
        case CommandType::AddItem: Inventory::getInstance().addItem(number(0), number(1), false); break;
        case CommandType::SpawnFunglings: plant.spawnSpecificFunglingsForce(number(0), number(1)); break;
        case CommandType::SpawnMolds: plant.spawnMoldsForce(number(0)); break;
        case CommandType::SetTutorialTarget: tutorialTargetId_ = number(0); break;
        case CommandType::RequestSave: forceSave(); break;
        case CommandType::SendAnalyticsEvent:
            rktlib::AnalyticsUtils::sendEventWithCommonParams(textOf(command, 0));
            break;
        case CommandType::SendAttributionEvent: rktlib::AttributionUtils::sendEvent(textOf(command, 0)); break;
        case CommandType::SkipToLabelIfFailed:
            if (lastResult_ == Failed) {
                skipToLabel();
            }
            break;
        case CommandType::Label: break;
        // Waits stop here even if their condition already holds; the poll or the trigger decides
        // later.
        case CommandType::WaitForFoodUsed:
        case CommandType::WaitForItemUsed:
        case CommandType::WaitForHarvestCount:
        case CommandType::WaitForLibConfirmed:
        case CommandType::WaitForNoMolds:
        case CommandType::WaitForItemOwned:
        case CommandType::WaitForPlantChanged:
        case CommandType::WaitForNoModalDialog:
        case CommandType::WaitForEventQueueIdle:
        case CommandType::WaitForRewardPanelConfirmed:
        case CommandType::WaitForMuseumConfirmed:
        case CommandType::WaitForFlag: return false;
    }
    return true;
}

// False when the request cannot be shown, which counts as a refusal.
bool ScriptManager::requestRotation(int layoutType) {
    // The dialog's result becomes lastResult_, so a result of 0 makes a following
    // SkipToLabelIfFailed skip.
    const auto onClose = [](int result) { getInstance().finishCurrentCommand(result); };
    if (DialogUtils::showAsModal(RotationGesture::create(static_cast<BaseScene::LayoutType>(layoutType), onClose))) {
        return true;
    }
    // No callback will come, so the refusal is recorded here and the script runs on.
    lastResult_ = Failed;
    return false;
}

// Searches forward and stops on the label itself; runCommands then steps past it. From index 3
// with a label at 6, the script goes on at 7. Without a label the index passes the last command,
// which finishes the script.
void ScriptManager::skipToLabel() {
    while (getCurrentScriptCommand() && getCurrentScriptCommand()->type() != CommandType::Label) {
        ++commandIndex_;
    }
}

// A result that arrives while nothing waits is ignored; otherwise it would skip a command that has
// not run.
void ScriptManager::finishCurrentCommand(int result) {
    if (state_ == State::Waiting) {
        lastResult_ = result;
        state_ = State::Running;
        ++commandIndex_;
    }
}

// Without an id the type alone has to match. An item trigger with id 5 ends a wait whose first
// argument is 5, but not one for 7. The state is checked in finishCurrentCommand.
void ScriptManager::trigger(CommandType type, std::optional<std::int64_t> id) {
    const ScriptCommand* command = getCurrentScriptCommand();
    if (command && command->type() == type && (!id || *id == numberOf(*command, 0))) {
        finishCurrentCommand(Succeeded);
    }
}

const ScriptEntry* ScriptManager::getCurrentScriptEntry() const {
    // LookupByKey is a binary search, so the data must keep its entries sorted by id.
    return orEmpty(scriptData_->entries()).LookupByKey(currentScriptId_);
}

const ScriptCommand* ScriptManager::getCurrentScriptCommand() const {
    const ScriptEntry* entry = getCurrentScriptEntry();
    // An index past the end gives null, which runCommands takes as the end of the script. The cast
    // turns a negative index from a save into a very large one, so the same check catches it.
    if (!entry || static_cast<unsigned>(commandIndex_) >= orEmpty(entry->commands()).size()) {
        return nullptr;
    }
    return entry->commands()->Get(commandIndex_);
}

rktlib::ErrorCode ScriptManager::serialize(StatePacker& packer) {
    return packer.pack(*this);
}

rktlib::ErrorCode ScriptManager::deserialize(StateUnpacker& unpacker, std::uint32_t) {
    const rktlib::ErrorCode result = unpacker.unpack(*this);
    if (result != rktlib::ErrorCode::Success) {
        initialize();
    }
    // This must come before the re-execution below, which dereferences the current command. An
    // outdated position costs only the current script's progress: the finished ones stay finished,
    // and the interrupted one may start again from its beginning.
    if (!isPositionValid()) {
        state_ = State::Idle;
        tutorialTargetId_ = None;
    }
    reexecWaitingCommandIfNecessary();
    return result;
}

// The save may come from a version with other scripts.
bool ScriptManager::isPositionValid() const {
    switch (state_) {
        case State::Idle: return true;
        case State::Waiting: return getCurrentScriptCommand() != nullptr;
        case State::Running: {
            // After its last wait a script stands just past its end.
            const ScriptEntry* entry = getCurrentScriptEntry();
            // With four commands an index of 4 is still valid, because the next step will mark the
            // script as finished.
            return entry && static_cast<unsigned>(commandIndex_) <= orEmpty(entry->commands()).size();
        }
    }
    // Reached when the saved number matches none of the states.
    return false;
}

// The request's dialog is not saved, so it has to be shown again.
void ScriptManager::reexecWaitingCommandIfNecessary() {
    if (state_ == State::Waiting && getCurrentScriptCommand()->type() == CommandType::RequestRotation) {
        // The index still points at the request, so the next process call executes it again and
        // opens a new dialog.
        state_ = State::Running;
    }
}

void ScriptManager::registerTutor(const std::string& name, engine::Node* node) {
    auto& tutors = tutorMap_[rktlib::fnv1Hash(name)];
    // Clearing out destroyed nodes keeps the list from growing when screens are rebuilt, and
    // leaves the earliest living node in front.
    std::erase_if(tutors, [](const auto& tutor) { return !tutor.get(); });
    tutors.emplace_back(node);
}

void ScriptManager::unregisterTutor(const engine::Node* node) {
    // A node may be registered under several names, so each list is searched.
    for (auto& [hash, tutors] : tutorMap_) {
        const auto found = std::ranges::find(tutors, node, &engine::WeakPtr<engine::Node>::get);
        if (found != tutors.end()) {
            tutors.erase(found);
        }
    }
}

void ScriptManager::processFinger() {
    // Taken off first, so that the finger disappears when there is no target or no tutor accepts
    // it.
    if (finger_) {
        finger_->removeFromParent(false);
    }
    // None becomes the largest 32-bit number here, which is expected to match no entry.
    const auto* target = orEmpty(tutorialData_->entries()).LookupByKey(static_cast<std::uint32_t>(tutorialTargetId_));
    if (!target) {
        return;
    }
    if (!finger_) {
        finger_ = Finger::create();
    }
    // The one finger is shared by all tutors, so changes made for the last one are undone before
    // the next sees it.
    finger_->setVisible(true);
    finger_->setScale(1);
    // Steps are tried in order until a tutor shows the finger, so later steps serve as fallbacks.
    for (const auto* step : orEmpty(target->steps())) {
        const auto& params = orEmpty(step->params());
        if (showFingerByName(flatbuffers::GetString(step->tutor()), {params.begin(), params.end()})) {
            return;
        }
    }
}

bool ScriptManager::showFingerByName(const std::string& name, const std::vector<int>& params) {
    for (const auto& node : tutorMap_[rktlib::fnv1Hash(name)]) {
        // A destroyed node gives null and is passed over, as is a node that is no ITutor. The
        // first real tutor's answer is final, even if it declines.
        if (auto* tutor = dynamic_cast<ITutor*>(node.get())) {
            return tutor->showFinger(finger_, params);
        }
    }
    return false;
}
