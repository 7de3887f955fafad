/*
 * Tracks which quest panels are met and hands out rewards for completed ones. Each trigger names a
 * condition type; checkConditionsForSpecificType finds the open panels with it through
 * conditionIndex_ and passes them to checkPanel, which marks met conditions and reports a panel
 * that is cleared. A cleared panel leaves the index and awaits completion, which is set through
 * setPanelDispState, and meanwhile update may send reminders. Rewards are granted in table order,
 * by the number of completed panels. The index and the notification cache are derived, so they are
 * rebuilt after a load.
 */
#include "rules/quests/RewardPanelManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/Hash.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/GenericParameters.h"
#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"
#include "foundation/text/StringTableData.h"
#include "rules/inventory/PlayDay.h"
#include "rules/quests/ClearConditions.h"
#include "rules/quests/QuestRewards.h"

using GameData::RewardPanel::RewardPanelEntry;
using GameEnums::ItemType;

namespace {

// About 115 days, the fallback when the game data sets no interval.
constexpr float DefaultReminderIntervalSeconds = 10'000'000;

RewardPanelManager::Progress sumProgress(const RewardPanelEntry& panel, const PlantLogic* log) {
    RewardPanelManager::Progress sum;
    for (const auto* condition : *panel.conditions()) {
        const auto [count, target] = ClearConditions::measureForDisplay(*condition, log);
        // Each count is held between 0 and its target, so a surplus in one condition cannot make
        // up for another: counts 7 and 2 for targets 3 and 5 give 3 + 2 = 5 of 8. It also keeps
        // the narrowing cast from losing digits.
        sum.value += static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(count, 0), target));
        sum.target += target;
    }
    return sum;
}

// Counts from different logs are not added: 2 on one log and 1 on another give 2. The target is
// the same for each log, so the last one stands; without logs the result is 0 of 1.
RewardPanelManager::Progress bestProgress(const RewardPanelEntry& panel, const RewardPanelManager::Logs& logs) {
    RewardPanelManager::Progress best{0, 1};
    for (const auto& log : logs) {
        const auto [value, target] = sumProgress(panel, log.get());
        best = {std::max(best.value, value), target};
    }
    return best;
}

// Keeps a condition met on one log from being joined with one met later or on another log.
void clearVolatileConditionFlags(const RewardPanelEntry& panel, RewardPanelState& state) {
    const auto& conditions = *panel.conditions();
    for (std::uint32_t index = 0; index < conditions.size(); ++index) {
        if (ClearConditions::isVolatile(conditions[index]->type())) {
            state.setConditionNotCleared(index);
        }
    }
}

}  // namespace

RewardPanelManager::RewardPanelManager()
    : panelTable_("gd/rp.bin"),
      rewardTable_("gd/rw.bin"),
      reminderIntervalSeconds_(GenericParameters::getInstance().getValue(rktlib::fnv1Hash("RewardPanelRemindInterval"),
                                                                         DefaultReminderIntervalSeconds)) {
    initialize();
}

// Also the fallback when a save cannot be loaded. The states are emptied first, because the index
// is built from them.
void RewardPanelManager::initialize() {
    panelStates_.clear();
    panelDispStates_.clear();
    numberOfRewardsGranted_ = 0;
    resetReminderTimer();
    initializeVolatileStates();
}

void RewardPanelManager::initializeVolatileStates() {
    needsNotificationCache_.reset();
    conditionIndex_.clear();
    for (const auto* entry : panels()) {
        if (getPanelState(entry->id()).isCleared()) {
            continue;
        }
        for (const auto* condition : *entry->conditions()) {
            // A panel is listed once under each type among its conditions, so a trigger finds it
            // through any of them.
            conditionIndex_[condition->type()].insert(entry->id());
        }
    }
}

// Panels

const RewardPanelEntry* RewardPanelManager::getRewardPanelEntry(std::uint32_t id) const {
    return panels().LookupByKey(id);
}

// Stands behind the methods that read or set a panel's state, so an unknown id throws there
// instead of adding an entry to the maps.
const RewardPanelEntry& RewardPanelManager::panel(std::uint32_t id) const {
    const RewardPanelEntry* entry = getRewardPanelEntry(id);
    if (entry == nullptr) {
        throw std::out_of_range(fmt::format("There is no quest panel {}", id));
    }
    return *entry;
}

RewardPanelState& RewardPanelManager::getPanelState(std::uint32_t id) {
    // Made on first use with room for each condition; an existing state is kept as it is.
    return panelStates_.try_emplace(id, panel(id).conditions()->size()).first->second;
}

RewardPanelManager::RewardPanelDispState RewardPanelManager::getPanelDispState(std::uint32_t id) {
    using enum RewardPanelDispState;
    return panelDispStates_.try_emplace(id, panel(id).initially_unlocked() != 0 ? Normal : Locked).first->second;
}

void RewardPanelManager::setPanelDispState(std::uint32_t id, RewardPanelDispState state) {
    panelDispStates_[panel(id).id()] = state;
    if (state == RewardPanelDispState::Completed) {
        needsNotificationCache_.reset();
    }
}

RewardPanelManager::Progress RewardPanelManager::getProgress(std::uint32_t id, const Logs& logs) {
    const RewardPanelEntry& entry = panel(id);
    const auto& conditions = *entry.conditions();
    // The first condition decides for the whole panel: if it reads a log, each log is measured on
    // its own, otherwise only the first log is used.
    const bool isPerLog = conditions.size() > 0 && ClearConditions::readsLog(conditions[0]->type());
    Progress progress =
        isPerLog ? bestProgress(entry, logs) : sumProgress(entry, logs.empty() ? nullptr : logs.front().get());
    // What stood on the log may be gone by now, but a cleared panel stays full.
    if (getPanelState(id).isCleared()) {
        progress.value = progress.target;
    }
    return progress;
}

float RewardPanelManager::getProgressRatio(std::uint32_t id, const Logs& logs) {
    if (getPanelState(id).isCleared()) {
        return 1;
    }
    const auto [value, target] = getProgress(id, logs);
    return target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0;
}

bool RewardPanelManager::needsNotification() {
    // update asks in each step, so the answer is kept until a panel clears or completes, or the
    // states are rebuilt.
    if (!needsNotificationCache_) {
        needsNotificationCache_ = std::any_of(panels().begin(), panels().end(),
                                              [this](const auto* entry) { return awaitsCompletion(entry->id()); });
    }
    return *needsNotificationCache_;
}

bool RewardPanelManager::awaitsCompletion(std::uint32_t id) {
    return getPanelState(id).isCleared() && getPanelDispState(id) != RewardPanelDispState::Completed;
}

std::uint32_t RewardPanelManager::getFirstUnconfirmedClearedPanelId() {
    for (const auto* entry : panels()) {
        // The contains test comes first because getPanelDispState would add an entry; panels
        // without one are passed over.
        if (panelDispStates_.contains(entry->id()) && awaitsCompletion(entry->id())) {
            return entry->id();
        }
    }
    return NoPanel;
}

std::uint32_t RewardPanelManager::getNumberOfCompletedPanels() const {
    return static_cast<std::uint32_t>(std::ranges::count_if(
        panelDispStates_, [](const auto& shown) { return shown.second == RewardPanelDispState::Completed; }));
}

// Rewards

const GameData::Reward::RewardEntry* RewardPanelManager::getRewardEntry(std::int32_t index) const {
    const auto& rewards = orEmpty(rewardTable_->entries());
    return index >= 0 && static_cast<std::uint32_t>(index) < rewards.size() ? rewards[index] : nullptr;
}

// Grants at most one reward per call and returns its index, so it must be called again to get
// further rewards that are due. With 2 granted, entry 2 is next; if it requires 9 panels and 9 are
// completed, it is granted, 2 is returned and 3 is stored.
std::int32_t RewardPanelManager::tryToReward() {
    const auto* next = getRewardEntry(numberOfRewardsGranted_);
    if (next == nullptr || getNextRewardRemainingPanels() > 0) {
        return NoReward;
    }
    QuestRewards::grant(*next->reward());
    return numberOfRewardsGranted_++;
}

std::string RewardPanelManager::getRewardTitle(std::int32_t index) const {
    const auto* entry = getRewardEntry(index);
    return entry != nullptr ? QuestRewards::title(*entry->reward()) : std::string();
}

std::string RewardPanelManager::getNextRewardTitle() const {
    const auto* next = getRewardEntry(numberOfRewardsGranted_);
    if (next != nullptr && QuestRewards::unlocks(*next->reward(), ItemType::Item)) {
        return StringTableData::getString("QUEST_REWORD_ITEM");
    }
    return getRewardTitle(numberOfRewardsGranted_);
}

std::int32_t RewardPanelManager::getNextRewardRemainingPanels() const {
    const auto* next = getRewardEntry(numberOfRewardsGranted_);
    // The cast to a signed type lets the result fall below zero when more panels are completed
    // than needed: 9 required and 11 completed give -2, and the reward is due.
    return next == nullptr ? NoReward
                           : next->required_panels() - static_cast<std::int32_t>(getNumberOfCompletedPanels());
}

// Triggers

void RewardPanelManager::update(float /*seconds*/) {
    // These two have no trigger of their own, so they are polled.
    checkCounter(ClearConditionType::DaysPlayed);
    checkCounter(ClearConditionType::CumulativeFp);
    if (needsNotification()) {
        tryToRemind();
    } else {
        // Restarted while nothing waits, so the interval counts from the moment a panel starts
        // waiting.
        resetReminderTimer();
    }
}

void RewardPanelManager::trigger_PlantLogicUpdated(const PlantLogic& log) {
    using enum ClearConditionType;
    for (const ClearConditionType type : {FunglingOnLog, SameKindOnLog, AttributeOnLog, FunglingsOnLog}) {
        checkConditionsForSpecificType(type, [&](const ClearCondition& condition) {
            const ClearConditions::Tally tally = ClearConditions::measure(condition, &log);
            // With a target of 0, a log without any rare kind would otherwise meet the condition.
            return tally.isReached() && (type != SameKindOnLog || tally.count > 0);
        });
    }
}

void RewardPanelManager::trigger_FoodUsed() {
    checkCounter(ClearConditionType::FoodsUsed);
}

void RewardPanelManager::trigger_WoodMolded() {
    checkCounter(ClearConditionType::WoodMolded);
}

void RewardPanelManager::trigger_WoodCompleted() {
    checkCounter(ClearConditionType::WoodCompletion);
}

void RewardPanelManager::trigger_Developed(ItemType type, std::uint32_t /*id*/) {
    checkCounter(ClearConditionType::ItemOwned);
    if (GameEnums::isEquipment(type)) {
        checkCounter(ClearConditionType::DevelopedEquipments);
    }
}

void RewardPanelManager::trigger_Harvested(std::uint32_t /*funglingId*/) {
    checkCounter(ClearConditionType::TotalHarvests);
    checkCounter(ClearConditionType::FunglingHarvests);
}

void RewardPanelManager::trigger_HarvestedAttribute(std::uint8_t attribute) {
    checkCounterOf(ClearConditionType::AttributeHarvests, attribute);
}

void RewardPanelManager::trigger_MedalObtained(GameEnums::MedalType type) {
    checkCounterOf(ClearConditionType::Medals, static_cast<std::int32_t>(type));
}

void RewardPanelManager::trigger_OtasukeUsed() {
    checkCounter(ClearConditionType::OtasukeUsed);
}

void RewardPanelManager::trigger_ItemUsed(std::uint32_t itemId) {
    checkCounterOf(ClearConditionType::ItemUsed, static_cast<std::int32_t>(itemId));
    if (const auto* param = GameDataManager::getInstance().findItemParam(itemId)) {
        checkCounterOf(ClearConditionType::ItemTypeUsed, static_cast<std::int32_t>(param->type()));
    }
}

void RewardPanelManager::trigger_Replant() {
    checkCounter(ClearConditionType::Replantings);
    checkCounter(ClearConditionType::ReplantingsToOrigin);
}

void RewardPanelManager::trigger_LifeSupport(float seconds) {
    // Takes the seconds from the caller instead of measure, which would count 0 without a log.
    checkConditionsForSpecificType(ClearConditionType::LifeSupportTime, [seconds](const ClearCondition& condition) {
        return seconds >= static_cast<float>(ClearConditions::parameter(condition, 0));
    });
}

void RewardPanelManager::trigger_Backuped() {
    checkCounter(ClearConditionType::Backups);
}

// Evaluation

void RewardPanelManager::checkCounter(ClearConditionType type) {
    // Measures without a log, so it fits only types that read the inventory.
    checkConditionsForSpecificType(
        type, [](const ClearCondition& condition) { return ClearConditions::measure(condition).isReached(); });
}

void RewardPanelManager::checkCounterOf(ClearConditionType type, std::int32_t subject) {
    checkConditionsForSpecificType(type, [subject](const ClearCondition& condition) {
        return ClearConditions::parameter(condition, 0) == subject && ClearConditions::measure(condition).isReached();
    });
}

void RewardPanelManager::checkConditionsForSpecificType(ClearConditionType type, const Predicate& isMet) {
    // A panel that clears leaves the index during the walk, so each step looks for the next id afresh.
    const std::set<std::uint32_t>& open = conditionIndex_[type];
    for (auto next = open.begin(); next != open.end();) {
        const std::uint32_t id = *next;
        checkPanel(id, type, isMet);
        // From ids 3, 5 and 8, when 5 is erased, upper_bound(5) still finds 8, while the old
        // iterator would be invalid.
        next = open.upper_bound(id);
    }
}

void RewardPanelManager::checkPanel(std::uint32_t id, ClearConditionType type, const Predicate& isMet) {
    RewardPanelState& state = getPanelState(id);
    if (state.isCleared()) {
        removePanelIdFromIdMap(id);
        return;
    }
    const RewardPanelEntry& entry = panel(id);
    const auto& conditions = *entry.conditions();
    for (std::uint32_t index = 0; index < conditions.size(); ++index) {
        if (conditions[index]->type() == type && isMet(*conditions[index])) {
            // For types that are not volatile the flag stays set even if the count falls later, so
            // the conditions of a panel can be met at different times.
            state.setConditionCleared(index);
        }
    }
    if (!state.isCleared()) {
        clearVolatileConditionFlags(entry, state);
        return;
    }
    notifyListener(RewardPanelEventType::Cleared, id);
    removePanelIdFromIdMap(id);
    // The interval starts again with each newly cleared panel, even if others wait already.
    resetReminderTimer();
    needsNotificationCache_.reset();
}

void RewardPanelManager::removePanelIdFromIdMap(std::uint32_t id) {
    for (auto& [type, ids] : conditionIndex_) {
        ids.erase(id);
    }
}

void RewardPanelManager::tryToRemind() {
    const auto waited =
        std::chrono::duration_cast<std::chrono::seconds>(PlayDay::elapsed(reminderStartTime_, engine::Clock::now()));
    // A negative wait, and one equal to the interval, brings no reminder.
    if (waited.count() >= 0 && static_cast<float>(waited.count()) > reminderIntervalSeconds_) {
        notifyListener(RewardPanelEventType::Remind, NoPanel);
    }
}

void RewardPanelManager::notifyListener(RewardPanelEventType type, std::uint32_t id) {
    // The listener is not kept alive by the manager; once it is gone, events are dropped.
    if (const auto listener = listener_.lock()) {
        listener->notifyEvent(type, id, 0, 0);
    }
}

// Saving

std::uint32_t RewardPanelManager::getStateTag() const {
    return makeTag("RPNL");
}

rktlib::ErrorCode RewardPanelManager::serialize(StatePacker& packer) {
    return packer.pack(*this);
}

rktlib::ErrorCode RewardPanelManager::deserialize(StateUnpacker& unpacker, std::uint32_t /*flags*/) {
    rktlib::ErrorCode result = unpacker.unpack(*this);
    // Data that unpacks but breaks isValid is treated like a failed read.
    if (result == rktlib::ErrorCode::Success && !isValid()) {
        result = rktlib::ErrorCode::UnpackFailed;
    }
    if (result == rktlib::ErrorCode::Success) {
        // The index leaves out cleared panels, so it must be rebuilt from the states just read.
        initializeVolatileStates();
    } else {
        // A failed read may have filled some members, so everything starts afresh.
        initialize();
    }
    return result;
}

bool RewardPanelManager::isValid() const {
    // Relies on Locked being the lowest and Completed the highest value, so a new state must lie
    // between them.
    return numberOfRewardsGranted_ >= 0 && std::ranges::all_of(panelDispStates_, [](const auto& shown) {
               return shown.second >= RewardPanelDispState::Locked && shown.second <= RewardPanelDispState::Completed;
           });
}
