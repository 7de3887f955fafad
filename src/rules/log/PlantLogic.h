#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "foundation/GameEnums.h"
#include "foundation/RandomUtils.h"
#include "rules/log/Box.h"
#include "rules/log/Dryer.h"
#include "rules/log/Food.h"
#include "rules/log/Fungling.h"
#include "rules/log/FunglingSlots.h"
#include "rules/log/IPlantLogicDelegate.h"
#include "rules/log/ItemManager.h"
#include "rules/log/LotteryMachine.h"
#include "rules/log/MoldManager.h"
#include "rules/log/PlantLogicState.h"
#include "rules/log/PlantParams.h"
#include "rules/log/Wood.h"

/// The simulation of one log: its creatures, food, items, equipment and molds. It follows the wall clock, catches up
/// on time away, and reaches the screen only through its delegate. Touch points are in world space.
class PlantLogic : public std::enable_shared_from_this<PlantLogic> {
public:
    using FunglingIdSet = std::unordered_multiset<std::uint32_t>;
    using MarkerType = IFunglingNodeAdapter::MarkerType;

    static constexpr int SlotCount = FunglingSlots::Count;
    static constexpr int NoSlot = FunglingSlots::None;
    static constexpr float MaxLifeSupportContinuousTime = 864'000;  ///< ten days, in seconds

    static std::shared_ptr<PlantLogic> create(std::unique_ptr<IPlantLogicDelegate> delegate);

    // Setting up and saving

    /// An empty log of the kind that box starts with.
    void initialize(int index);
    /// The next update catches up on the time since the record was made.
    bool initializeWithState(const PlantLogicState& state);
    /// Without a delegate the log must not be set up or updated any more.
    void setDelegate(std::unique_ptr<IPlantLogicDelegate> delegate);
    /// False while a creature is on its way to the box.
    bool canSave() const;
    /// Books the harvests in progress and stores the molds in the inventory, so call it before that is saved.
    PlantLogicState serializePlantLogicToState();

    /// Another log kind empties every slot; food and items run on.
    void setEquipment(GameEnums::ItemType type, std::uint32_t id);
    /// Builds the whole picture again.
    void refreshEquipments() { setEquipment(GameEnums::ItemType::Wood, woodId_); }
    /// Shows the light, humidifier and heater that the inventory has chosen for the log kind in the box.
    void setupChosenEquipment();
    /// The same for one kind of equipment, so that the other two pieces go on as they were.
    void setupChosenEquipment(GameEnums::ItemType type);
    std::uint32_t getWoodId() const { return woodId_; }
    Wood& getWood() { return *wood_; }
    int getGrade() const;

    // Time

    /// Simulates the wall-clock time since the last update. The frame's own time only moves flying creatures.
    void update(float frameSeconds);
    /// Forgets the time since the last update.
    void resetLastUpdateDate() { lastUpdateDate_ = engine::Clock::now(); }
    /// The kind of every adult or dried creature, as of the last update.
    const FunglingIdSet& getFunglingOnPlantIdSet() const { return standingIds_; }
    float getWoodFillRate() const { return static_cast<float>(standingIds_.size()) / SlotCount; }
    float getLifeSupportContinuousTime() const { return lifeSupportSeconds_; }

    // Food and items

    /// A negative index starts the current food again.
    void useFood(int index);
    const Food& getFood() const { return food_; }
    void setFood(const Food& food) { food_ = food; }
    int getFoodIndex() const { return food_.getFoodIndex(); }
    float getFoodRemainingRatio() const { return food_.getRemainingRatio(); }
    bool isFoodActive() const { return food_.isActive(); }

    ItemManager::Usability canUseItem(std::uint32_t itemId) const { return items_.canUseItem(*this, itemId); }
    void useItem(std::uint32_t itemId) { items_.useItem(*this, itemId); }
    bool isItemGroupInUse(int group) const { return items_.isItemGroupInUse(group); }
    const ItemManager::TimedItemMap& getInUseTimedItemMap() const { return items_.getInUseTimedItemMap(); }
    const ItemManager& getItemManager() const { return items_; }
    void setItemManager(const ItemManager& items) { items_ = items; }

    // Touches

    /// True when a slot was hit; otherwise the molds get the tap.
    bool tap(float x, float y);
    /// Reaches every slot under the point, and no mold.
    void swipe(float x, float y) { slots_.swipe(x, y); }
    bool invertLockState(float x, float y);
    /// The topmost slot under the point, or NoSlot.
    int getFunglingSlotIndexAt(float x, float y) const;
    /// The same among the creatures that can be replanted.
    int getTouchableFunglingSlotIndexAt(float x, float y) const;

    // Slots

    GameObject::Fungling& getFungling(int slot) { return slots_.at(slot); }
    void swapFungling(int slot, GameObject::Fungling& other);

    void showLockedFunglingStates(int r, int g, int b, float rate) { slots_.showLocked(r, g, b, rate); }
    void resetFunglingColors() { showLockedFunglingStates(0, 0, 0, 0); }
    void setFunglingColor(int slot, int r, int g, int b, float rate) { getFungling(slot).setColor(r, g, b, rate); }
    void setFunglingVisible(int slot, bool visible) { getFungling(slot).setVisible(visible); }
    void resetFunglingVisibilities() { slots_.showAll(); }
    void setMarkersVisible(bool visible) { slots_.setMarkersVisible(visible); }
    /// Shows the plain marker on every slot that is not being harvested.
    void updateMarkers() { slots_.updateMarkers(); }
    void setMarker(int slot, MarkerType type) { getFungling(slot).setMarker(type); }

    // Growth and harvest

    /// Grows that kind at once on random empty slots, if it belongs to this log kind.
    void spawnSpecificFunglingsForce(std::uint32_t funglingId, int count);
    /// Grows a creature at once on every slot that holds no grown one.
    void fillWoodWithFunglings(int sureRareCount);

    static constexpr std::uint32_t getNormalFunglingId() { return GameEnums::PlainFunglingId; }
    static constexpr std::uint32_t getDryFunglingId() { return GameEnums::DriedFunglingId; }
    LotteryMachine::LotResult drawFunglingId() { return lottery_.drawFunglingId(*this, params_); }

    /// Books a harvest to the log kind that the creature grew on, which a replanting can make another than this.
    void harvested(const GameObject::Fungling& fungling);
    float getTargetPositionY() const { return box_->getTargetPositionY(); }
    std::pair<float, float> getTargetPositionXRange() const { return box_->getTargetPositionXRange(); }
    float getBottomPositionY() const { return box_->getBottomPositionY(); }

    // Molds

    void spawnMoldsForce(int count) { molds_.spawnMoldsForce(count, *this); }
    void cureMoldedWood() { molds_.cureMoldWood(*this, true); }
    bool isWoodMolded() const;
    /// Every call counts as a molded log in the statistics, whatever it sets.
    void setMoldWood(bool molded);
    /// Whether the log holds all the molds it can.
    bool areMoldsAvailable() const { return molds_.areMoldsAvailable(*this); }
    bool areMoldsEmpty() const { return molds_.areMoldsEmpty(); }
    std::vector<engine::Vec2> getLivingMoldsPositions() const { return molds_.getLivingMoldsPositions(); }
    Mold createMold(int place) { return Mold(delegate_->createMoldNode(place)); }

    /// Food and items are used on every log at once, so only one log tells the analytics.
    bool sendsAnalytics() const { return plantIndex == 0; }

    int plantIndex = 0;  ///< 0 in the original box, 1 in the seasonal one; set by the view

private:
    /// What the best equipment owned for this log kind gives. The pieces on show do not count.
    struct EquipmentEffects {
        float spawnTimeRate;
        std::uint32_t rareRate;
        float dryingDelayMinutes;
    };

    explicit PlantLogic(std::unique_ptr<IPlantLogicDelegate> delegate);

    void setupFunglingEntries();
    void setupPlant();
    void setupWood(std::uint32_t woodId);
    void setupBox();
    void changeWood(std::uint32_t woodId);

    void updateNormal(float frameSeconds);
    void fastForward(double seconds);
    void updateNormalSub(float stepSeconds, float frameSeconds, bool fastForward);
    void updatePlantParams(float seconds);
    void updateSpawning(float growth);
    void updateDrying(float seconds, bool fastForward);
    void updateLifeSupport(float seconds);
    EquipmentEffects getEquipmentEffects() const;
    float getMaxEquipParam(GameEnums::ItemType type) const;
    float getDeltaForFastForwarding() const;
    bool canFastForwardingFinish() const;

    bool tryToSpawnFungling();
    void spawnFungling(GameObject::Fungling& slot, float reserveRatio);
    std::vector<int> getSpawnableSlotsIndexes() const;
    std::vector<int> getDryableSlotsIndexes() const;
    bool hasAdult() const;
    /// The kind's entry number in this log kind's encyclopedia, or -1.
    int getFunglingLibraryIndex(std::uint32_t funglingId) const;

    MoldManager molds_;
    PlantParams params_;
    EquipmentEffects equipmentEffects_{};  ///< looked up once for each update, however many steps that takes
    std::optional<Wood> wood_;
    std::optional<Box> box_;
    Food food_;
    float spawnProgress_ = 0;  ///< a creature spawns at 1
    LotteryMachine lottery_;
    Dryer dryer_;
    /// Its die draws its seed between the lottery's and the reserve picker's, the order that a replay depends on.
    FunglingSlots slots_;
    RandomUtils::WeightedDice<float> reserveRatioPicker_{{0.0f, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0f}};
    FunglingIdSet standingIds_;
    std::unique_ptr<IPlantLogicDelegate> delegate_;
    std::uint32_t lightId_ = 0;
    std::uint32_t heaterId_ = 0;
    std::uint32_t humidifierId_ = 0;
    std::uint32_t woodId_ = 0;
    ItemManager items_;
    float lifeSupportSeconds_ = 0;  ///< without a break
    engine::Clock::TimePoint lastUpdateDate_ = engine::Clock::now();
};
