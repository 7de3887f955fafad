#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "foundation/GameEnums.h"
#include "foundation/Singleton.h"
#include "foundation/data/GameDataObject.h"
#include "foundation/save/IGameState.h"
#include "foundation/save/Msgpack.h"
#include "rules/quests/RewardPanelState.h"
#include "schemas/RewardPanel_generated.h"
#include "schemas/Reward_generated.h"

class PlantLogic;

/// The player's progress on the quests and their rewards. Saved as the block "RPNL".
/// Play *clears* a panel by meeting its conditions; the player then *completes* it on the quest screen, and completed
/// panels earn the rewards.
class RewardPanelManager : public Singleton<RewardPanelManager>, public IGameState {
public:
    using Logs = std::vector<std::shared_ptr<PlantLogic>>;

    enum class RewardPanelDispState : std::int32_t { Locked = 0, Normal = 1, Completed = 2 };

    enum class RewardPanelEventType {
        Cleared = 0,  ///< the first argument is the panel id
        Remind = 1,   ///< repeats every frame until resetReminderTimer() is called
    };

    class IRewardPanelEventListener {
    public:
        virtual ~IRewardPanelEventListener() = default;
        virtual void notifyEvent(RewardPanelEventType type, unsigned int a, int b, int c) = 0;
    };

    struct Progress {
        std::int32_t value = 0;  ///< never above the target
        std::int32_t target = 0;

        bool operator==(const Progress&) const = default;
    };

    static constexpr std::uint32_t NoPanel = 0;
    static constexpr std::int32_t NoReward = -1;

    RewardPanelManager();

    /// Returns to the state of a new game.
    void initialize();
    void setListener(std::weak_ptr<IRewardPanelEventListener> listener) { listener_ = std::move(listener); }

    // Panels. Only getRewardPanelEntry takes an id that the table lacks; the others throw std::out_of_range.

    const GameData::RewardPanel::RewardPanelEntry* getRewardPanelEntry(std::uint32_t id) const;
    RewardPanelState& getPanelState(std::uint32_t id);
    RewardPanelDispState getPanelDispState(std::uint32_t id);
    void setPanelDispState(std::uint32_t id, RewardPanelDispState state);

    /// Summed over the panel's conditions. A panel about a log shows the log that does best.
    Progress getProgress(std::uint32_t id, const Logs& logs);
    float getProgressRatio(std::uint32_t id, const Logs& logs);

    /// Some panel is cleared and not yet completed.
    bool needsNotification();
    std::uint32_t getFirstUnconfirmedClearedPanelId();
    std::uint32_t getNumberOfCompletedPanels() const;
    std::uint32_t getTotalNumberOfPanels() const { return panels().size(); }

    // Rewards

    /// Grants the next reward if it is due and returns its index, else NoReward. Never grants two at once.
    std::int32_t tryToReward();
    /// Null outside the table.
    const GameData::Reward::RewardEntry* getRewardEntry(std::int32_t index) const;
    std::string getRewardTitle(std::int32_t index) const;
    /// Does not give away which item comes next.
    std::string getNextRewardTitle() const;
    /// NoReward when all are granted.
    std::int32_t getNextRewardRemainingPanels() const;

    void resetReminderTimer() { reminderStartTime_ = engine::Clock::now(); }

    // Triggers. They count nothing: update the counter first, then call the trigger.

    /// Once a frame while the game is not paused, after the logs.
    void update(float seconds);
    /// Once a frame for each log, right after its update.
    void trigger_PlantLogicUpdated(const PlantLogic& log);
    void trigger_FoodUsed();
    void trigger_WoodMolded();
    void trigger_WoodCompleted();
    void trigger_Developed(GameEnums::ItemType type, std::uint32_t id);
    void trigger_Harvested(std::uint32_t funglingId);
    void trigger_HarvestedAttribute(std::uint8_t attribute);
    void trigger_MedalObtained(GameEnums::MedalType type);
    void trigger_OtasukeUsed();
    void trigger_ItemUsed(std::uint32_t itemId);
    void trigger_Replant();
    void trigger_LifeSupport(float seconds);
    void trigger_Backuped();

    // Saving

    std::uint32_t getStateTag() const override;
    rktlib::ErrorCode serialize(StatePacker& packer) override;
    /// A failure leaves the state of a new game.
    rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override;

    MSGPACK_DEFINE(panelStates_, panelDispStates_, numberOfRewardsGranted_, reminderStartTime_);

private:
    using ClearCondition = GameData::RewardPanel::ClearCondition;
    using ClearConditionType = GameData::RewardPanel::ClearConditionType;
    using Predicate = std::function<bool(const ClearCondition&)>;

    void initializeVolatileStates();
    bool isValid() const;
    const DataList<GameData::RewardPanel::RewardPanelEntry>& panels() const { return orEmpty(panelTable_->entries()); }
    const GameData::RewardPanel::RewardPanelEntry& panel(std::uint32_t id) const;
    bool awaitsCompletion(std::uint32_t id);

    /// Asks the predicate about each condition of this type on the panels that are still open.
    void checkConditionsForSpecificType(ClearConditionType type, const Predicate& isMet);
    void checkCounter(ClearConditionType type);
    /// Looks only at the conditions whose first parameter is the subject.
    void checkCounterOf(ClearConditionType type, std::int32_t subject);
    void checkPanel(std::uint32_t id, ClearConditionType type, const Predicate& isMet);
    void removePanelIdFromIdMap(std::uint32_t id);
    void tryToRemind();
    void notifyListener(RewardPanelEventType type, std::uint32_t id);

    GameDataObject<GameData::RewardPanel::Data> panelTable_;
    GameDataObject<GameData::Reward::Data> rewardTable_;
    float reminderIntervalSeconds_;
    std::weak_ptr<IRewardPanelEventListener> listener_;

    std::map<std::uint32_t, RewardPanelState> panelStates_;
    std::map<std::uint32_t, RewardPanelDispState> panelDispStates_;  ///< only those that were asked for or set
    std::int32_t numberOfRewardsGranted_ = 0;
    engine::Clock::TimePoint reminderStartTime_;

    std::optional<bool> needsNotificationCache_;                            ///< empty while dirty
    std::map<ClearConditionType, std::set<std::uint32_t>> conditionIndex_;  ///< the open panels with such a condition
};
