/*
 * Runs one log, in whose slots creatures sprout, ripen and dry while food, items, equipment and
 * molds set the pace. Each update measures the time since the last one by the clock and plays it
 * as one small step, or as a run of larger ones after a break. A step first rebuilds params_,
 * which the rest of the step reads. A log comes from create, then needs one of the two initialize
 * methods before it can be updated. Molds and chosen equipment belong to the log kind and live in
 * the inventory's WoodState, so changing the kind reloads them.
 */
#include "rules/log/PlantLogic.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/base/Entropy.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"

namespace {

using GameEnums::ItemType;
using GameObject::Event;
using GameObject::Fungling;

constexpr std::uint32_t FirstOriginalWoodId = 0;
constexpr std::uint32_t FirstSeasonalWoodId = 3;
/// Stands in until the log kind's own background and box replace it.
constexpr std::uint32_t DefaultSceneryId = 1;

constexpr double CatchUpThresholdSeconds = 1;
// The longest step when no food is active; molds and drying can shorten it.
constexpr float CatchUpStepSeconds = 600;
constexpr float CatchUpFrameSeconds = 1.0f / 60;
/// Nearly four years of idle steps. Every food and item has run out long before, so only a wild date or timer from a
/// save gets this far.
constexpr int MaxCatchUpSteps = 200'000;

/// Makes an empty log sprout at once.
constexpr float EmptyWoodSpawnBonus = 3;
// Chance of a rare kind, in parts of PlantParams::MaxRate, before food and light add to it.
constexpr std::uint32_t BaseRareRate = 140;
constexpr std::uint32_t ForcedVariant = 1;

/// Zero when the clock was set back. The dates may be too far apart for an integer difference.
double getSecondsBetween(engine::Clock::TimePoint earlier, engine::Clock::TimePoint later) {
    using Microseconds = std::chrono::duration<double, std::micro>;
    const std::chrono::duration<double> gap =
        Microseconds(later.time_since_epoch()) - Microseconds(earlier.time_since_epoch());
    return std::max(gap.count(), 0.0);
}

WoodState& getWoodState(std::uint32_t woodId) {
    return Inventory::getInstance().getWoodState(woodId);
}

}  // namespace

// Setting up and saving

PlantLogic::PlantLogic(std::unique_ptr<IPlantLogicDelegate> delegate) : delegate_(std::move(delegate)) {}

std::shared_ptr<PlantLogic> PlantLogic::create(std::unique_ptr<IPlantLogicDelegate> delegate) {
    return std::shared_ptr<PlantLogic>(new PlantLogic(std::move(delegate)));
}

void PlantLogic::initialize(int index) {
    woodId_ = index == 0 ? FirstOriginalWoodId : FirstSeasonalWoodId;
    setupFunglingEntries();
    setupPlant();
}

// Saved slots beyond the log's own are dropped, and missing ones stay as created. The equipment
// ids in the state are not read: setupPlant takes the choice from the WoodState. The saved date
// makes the first update catch up on the time away.
bool PlantLogic::initializeWithState(const PlantLogicState& state) {
    setupFunglingEntries();
    for (std::size_t i = 0; i < std::min(slots_.size(), state.slots.size()); ++i) {
        getFungling(static_cast<int>(i)).deserializeFromState(state.slots[i]);
    }
    lastUpdateDate_ = state.lastUpdateDate;
    food_ = state.food;
    woodId_ = state.woodId;
    dryer_ = state.dryer;
    items_ = state.items;
    lifeSupportSeconds_ = state.lifeSupportSeconds;

    setupPlant();
    // Goes after setupPlant, which can reset the mold timers when it loads the kind. If the saved
    // kind equals this one, setFromPlant then leaves the saved timers alone.
    molds_.setMoldManagerState(state.molds);
    molds_.setFromPlant(*this);
    return true;
}

void PlantLogic::setDelegate(std::unique_ptr<IPlantLogicDelegate> delegate) {
    delegate_ = std::move(delegate);
}

bool PlantLogic::canSave() const {
    return std::ranges::none_of(slots_, &Fungling::isHarvesting);
}

PlantLogicState PlantLogic::serializePlantLogicToState() {
    PlantLogicState state;
    state.lastUpdateDate = lastUpdateDate_;
    for (Fungling& slot : slots_) {
        state.slots.push_back(slot.serializeToState());
    }
    state.food = food_;
    state.lightId = lightId_;
    state.heaterId = heaterId_;
    state.humidifierId = humidifierId_;
    state.woodId = woodId_;
    state.dryer = dryer_;
    state.items = items_;
    state.molds = molds_.getMoldManagerState();
    state.lifeSupportSeconds = lifeSupportSeconds_;
    return state;
}

void PlantLogic::setupFunglingEntries() {
    // The slots get a weak pointer to the log, which is empty until a shared_ptr owns it. That is
    // why they are created in the initialize methods and not in the constructor.
    slots_.create(*delegate_, weak_from_this());
}

void PlantLogic::setupPlant() {
    // The view sets its log up once before the save is loaded; the molds read then must not overwrite the loaded ones.
    molds_.reloadMolds();

    delegate_->setupBackground(DefaultSceneryId);
    setupChosenEquipment();
    delegate_->setupBox(DefaultSceneryId);
    setupWood(woodId_);
    dryer_.setDryingDelayTimeInMin(0);
    setupBox();
}

void PlantLogic::setupChosenEquipment() {
    for (const ItemType type : GameEnums::EquipmentTypes) {
        setupChosenEquipment(type);
    }
}

void PlantLogic::setupChosenEquipment(ItemType type) {
    // Each log kind remembers its own equipment, so this has to run again whenever woodId_
    // changes.
    setEquipment(type, getWoodState(woodId_).getEquipmentId(type));
}

void PlantLogic::setupWood(std::uint32_t woodId) {
    delegate_->setupBackground(woodId);
    woodId_ = woodId;
    delegate_->setupWood(woodId);
    wood_.emplace(delegate_->createWoodNode());

    // The new node takes over the existing molds first, then setFromPlant fills them for this
    // kind, going by the woodId_ set above. On the first call there are none to move, and
    // setFromPlant creates them.
    molds_.moveMoldsToWood(*wood_);
    molds_.setFromPlant(*this);
    for (Fungling& slot : slots_) {
        slot.setupForSpawning();
    }
    rktlib::AnalyticsUtils::setUserPropertyUseWood(woodId);
    wood_->setWoodAppearance(isWoodMolded(), false);
}

void PlantLogic::setupBox() {
    box_.emplace(delegate_->createBoxNode());
}

void PlantLogic::setEquipment(ItemType type, std::uint32_t id) {
    switch (type) {
        case ItemType::Light:
            lightId_ = id;
            delegate_->setupLight(id);
            break;
        case ItemType::Humidifier:
            humidifierId_ = id;
            delegate_->setupHumidifier(id);
            break;
        case ItemType::Heater:
            heaterId_ = id;
            delegate_->setupHeater(id);
            break;
        case ItemType::Wood: changeWood(id); break;
        case ItemType::Item: break;
    }
}

void PlantLogic::changeWood(std::uint32_t woodId) {
    // Setting the same kind again rebuilds its nodes and equipment but keeps the creatures.
    const bool isAnotherKind = woodId != woodId_;
    if (isAnotherKind) {
        // What is on its way to the box is booked before the slots are emptied.
        std::ranges::for_each(slots_, &Fungling::completeHarvest);
    }
    setupWood(woodId);
    setupBox();
    if (isAnotherKind) {
        std::ranges::for_each(slots_, &Fungling::discard);
    }
    setupChosenEquipment();
}

int PlantLogic::getGrade() const {
    return static_cast<int>(Inventory::getInstance().getGrade(woodId_));
}

// Time

void PlantLogic::update(float frameSeconds) {
    updateNormal(frameSeconds);

    standingIds_.clear();
    for (const Fungling& slot : slots_) {
        if (slot.isAdultOrDry()) {
            standingIds_.insert(slot.getFunglingId());
        }
    }
}

void PlantLogic::updateNormal(float frameSeconds) {
    const engine::Clock::TimePoint now = engine::Clock::now();
    // The stored date moves to now in the same statement, so no stretch of time is counted twice.
    // The step length follows the clock; frameSeconds is passed on just to the slots.
    const double elapsed = getSecondsBetween(std::exchange(lastUpdateDate_, now), now);
    equipmentEffects_ = getEquipmentEffects();

    if (elapsed < CatchUpThresholdSeconds) {
        updateNormalSub(static_cast<float>(elapsed), frameSeconds, false);
    } else {
        fastForward(elapsed);
        // A step of no length ends the catch-up with the real frame time and the fast-forward flag
        // off.
        updateNormalSub(0, frameSeconds, false);
    }
}

void PlantLogic::fastForward(double seconds) {
    // The first step length depends on params_, so they are built before any time passes.
    updatePlantParams(0);
    for (int steps = 0; steps < MaxCatchUpSteps && seconds > 0; ++steps) {
        const double step = getDeltaForFastForwarding();
        updateNormalSub(static_cast<float>(std::min(seconds, step)), CatchUpFrameSeconds, true);
        // 1500 seconds in steps of 600 run as 600, 600 and 300; the last subtraction leaves -300,
        // which ends the loop.
        seconds -= step;
        if (canFastForwardingFinish()) {
            break;
        }
    }
}

float PlantLogic::getDeltaForFastForwarding() const {
    // One step yields at most one creature, one mold and one drying. So it lasts one spawn
    // interval while there is food, else no longer than the wait for the next mold or drying: with
    // 400 seconds for a mold and 250 for drying, an adult on the log makes it 250.
    if (food_.isActive()) {
        return food_.getSpawnInterval(params_.getSpawnTimeRate());
    }
    float step = CatchUpStepSeconds;
    if (!molds_.isFullOfMolds()) {
        step = std::min(step, MoldManager::getMoldInterval(*this, params_.getKabiBoostValue()));
    }
    if (dryer_.getDryingInterval() < step && hasAdult()) {
        step = dryer_.getDryingInterval();
    }
    return step;
}

bool PlantLogic::canFastForwardingFinish() const {
    // Lets the catch-up stop early once no food, item or life support is running, no adult is left
    // to dry and no mold has room.
    return !food_.isActive() && !items_.anyItemInUse() && !params_.isLifeSupportActive() && !hasAdult() &&
           !molds_.isMoldSpawnable(*this);
}

void PlantLogic::updateNormalSub(float stepSeconds, float frameSeconds, bool fastForward) {
    // Has to come first, as the rest of the step reads params_. A creature that spawns in this
    // step gets the tick too, and without food the tick carries a growth rate of 0.
    updatePlantParams(stepSeconds);

    float growthRate = 0;
    if (food_.isActive()) {
        growthRate = food_.getSpawnIntervalRatio(params_.getSpawnTimeRate());
        updateSpawning(growthRate * stepSeconds);
    }
    updateDrying(stepSeconds, fastForward);

    const Event tick = Event::tick(stepSeconds, frameSeconds, growthRate);
    for (Fungling& slot : slots_) {
        slot.sendEvent(tick, fastForward);
    }
    molds_.update(*this, false, params_.getKabiBoostValue(), stepSeconds, fastForward);
    updateLifeSupport(stepSeconds);
}

void PlantLogic::updatePlantParams(float seconds) {
    // Rebuilt from the start each step, or the additions would pile up. Rare rates are summed:
    // food with 60 and a light with 100 make 300 with the base, on top of what the process calls
    // put in. The spawn time rate is multiplied instead.
    params_.initialize();
    food_.process(*this, params_, seconds);
    items_.process(*this, params_, seconds);

    params_.multiplySpawnTimeRate(equipmentEffects_.spawnTimeRate);
    params_.addRareRate(food_.getRareRate());
    params_.addRareRate(equipmentEffects_.rareRate);
    params_.addRareRate(BaseRareRate);
    dryer_.setDryingDelayTimeInMin(equipmentEffects_.dryingDelayMinutes);
}

PlantLogic::EquipmentEffects PlantLogic::getEquipmentEffects() const {
    return {.spawnTimeRate = getMaxEquipParam(ItemType::Humidifier),
            .rareRate = static_cast<std::uint32_t>(getMaxEquipParam(ItemType::Light)),
            .dryingDelayMinutes = getMaxEquipParam(ItemType::Heater)};
}

float PlantLogic::getMaxEquipParam(ItemType type) const {
    const GameDataManager& data = GameDataManager::getInstance();
    // The effect follows the highest grade for this equipment, not the piece chosen through
    // setEquipment. Grades count from 1, so grade 3 reads index 2.
    const std::uint32_t grade = Inventory::getInstance().getMaxGradeForEquipment(woodId_, type);
    return data.findItem(type, data.getWoodRelatedEquipmentIds(woodId_, type).at(grade - 1))->parameter();
}

void PlantLogic::updateSpawning(float growth) {
    // Progress is counted in spawn intervals. At 2.5 one creature comes and the rest is dropped.
    // With no free slot the progress starts over as well.
    spawnProgress_ += growth;
    if (std::ranges::all_of(slots_, &Fungling::isNone)) {
        spawnProgress_ += EmptyWoodSpawnBonus;
    }
    if (spawnProgress_ >= 1) {
        tryToSpawnFungling();
        spawnProgress_ = 0;
    }
}

void PlantLogic::updateDrying(float seconds, bool fastForward) {
    // The wait for drying starts over until food and life support have both ended.
    if (food_.isActive() || params_.isLifeSupportActive()) {
        dryer_.resetDryer();
    } else if (dryer_.process(seconds)) {
        // One adult dries per interval. If all of them are locked, the interval passes without
        // effect.
        if (std::vector<int> candidates = getDryableSlotsIndexes(); !candidates.empty()) {
            slots_.pick(std::move(candidates)).sendEvent({Event::Type::Dry}, fastForward);
        }
    }
}

void PlantLogic::updateLifeSupport(float seconds) {
    if (!params_.isLifeSupportActive()) {
        // The time is that of an unbroken stretch, so a gap in the life support starts it over.
        lifeSupportSeconds_ = 0;
        return;
    }
    lifeSupportSeconds_ = std::clamp(lifeSupportSeconds_ + seconds, 0.0f, MaxLifeSupportContinuousTime);
    RewardPanelManager::getInstance().trigger_LifeSupport(lifeSupportSeconds_);
}

void PlantLogic::useFood(int index) {
    food_.useFood(index);
    if (sendsAnalytics()) {
        food_.sendEventToAnalytics();
    }
}

// Touches

bool PlantLogic::tap(float x, float y) {
    // Creatures come before molds: a mold gets the tap where no creature lies, and the result is
    // false even if it was hit.
    const int slot = getFunglingSlotIndexAt(x, y);
    if (slot == NoSlot) {
        molds_.tap(x, y);
        return false;
    }
    getFungling(slot).tap();
    return true;
}

bool PlantLogic::invertLockState(float x, float y) {
    const int slot = slots_.findTopmost(x, y, [](const Fungling& fungling) { return fungling.isAdultOrDry(); });
    if (slot == NoSlot) {
        return false;
    }
    getFungling(slot).invertLockState();
    return true;
}

int PlantLogic::getFunglingSlotIndexAt(float x, float y) const {
    return slots_.findTopmost(x, y, [](const Fungling&) { return true; });
}

int PlantLogic::getTouchableFunglingSlotIndexAt(float x, float y) const {
    return slots_.findTopmost(x, y, [](const Fungling& slot) { return slot.isAdultOrDry() || slot.isEarly(); });
}

// Slots

void PlantLogic::swapFungling(int slot, Fungling& other) {
    if (Fungling& mine = getFungling(slot); &mine != &other) {
        other.swapFungling(mine);
    }
}

std::vector<int> PlantLogic::getSpawnableSlotsIndexes() const {
    return slots_.indexesWhere([](const Fungling& slot) { return slot.isNone(); });
}

std::vector<int> PlantLogic::getDryableSlotsIndexes() const {
    return slots_.indexesWhere([](const Fungling& slot) { return slot.isAdult() && !slot.isLocked(); });
}

bool PlantLogic::hasAdult() const {
    // Locked adults count too, unlike in getDryableSlotsIndexes.
    return std::ranges::any_of(slots_, &Fungling::isAdult);
}

// Growth and harvest

bool PlantLogic::tryToSpawnFungling() {
    std::vector<int> candidates = getSpawnableSlotsIndexes();
    if (candidates.empty()) {
        return false;
    }
    // The first creature on an empty log gets 0; later ones draw a ratio. The size is read before
    // the list is moved away.
    const float reserveRatio = candidates.size() == slots_.size() ? 0 : reserveRatioPicker_.getRandomValue();
    spawnFungling(slots_.pick(std::move(candidates)), reserveRatio);
    return true;
}

void PlantLogic::spawnFungling(Fungling& slot, float reserveRatio) {
    // A creature sprouts as the plain kind; what it becomes is drawn at maturity.
    const LotteryMachine::LotResult lot = lottery_.drawNormalFungling(*this);
    slot.setFunglingId(lot.woodId, lot.funglingId, lot.variant, true);
    slot.setReserveToEarlyRatio(reserveRatio);
    slot.sendEvent({Event::Type::Spawn});
}

void PlantLogic::spawnSpecificFunglingsForce(std::uint32_t funglingId, int count) {
    if (getFunglingLibraryIndex(funglingId) < 0 || count <= 0) {
        return;
    }
    std::vector<int> chosen;
    std::mt19937 random(engine::Entropy::nextSeed());
    // Picks distinct slots at random, and fewer when the log has less room: 5 wanted with 3 free
    // gives 3.
    std::ranges::sample(getSpawnableSlotsIndexes(), std::back_inserter(chosen), count, random);

    for (const int index : chosen) {
        Fungling& slot = getFungling(index);
        slot.setFunglingId(woodId_, funglingId, ForcedVariant, true);
        slot.setReserveToEarlyRatio(0);
        slot.sendEvent({Event::Type::Spawn});
        // Once to sprout and once to grow up.
        slot.sendEvent(Event::forceGrow(false));
        slot.sendEvent(Event::forceGrow(false));
    }
}

void PlantLogic::fillWoodWithFunglings(int sureRareCount) {
    for (const int index : getSpawnableSlotsIndexes()) {
        spawnFungling(getFungling(index), 0);
    }
    std::vector<int> order(slots_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::mt19937(engine::Entropy::nextSeed()));

    const std::uint32_t usualRate = isWoodMolded() ? 0 : params_.getRareRate();
    int sprouts = 0;
    // The first pass makes sprouts of the reserved slots, the second grows those up too.
    for (int pass = 0; pass < 2; ++pass) {
        for (const int index : order) {
            Fungling& slot = getFungling(index);
            // The counter moves on just for a sprout about to grow up, so each slot counts once
            // over both passes. With a count of 2 the first two sprouts met in the shuffled order
            // get MaxRate, which no roll exceeds, and the others the usual rate. A moldy log still
            // gives no rares.
            const bool isSureRare = slot.isEarly() && sprouts++ < sureRareCount;
            params_.setRareRate(isSureRare ? PlantParams::MaxRate : usualRate);
            slot.sendEvent(Event::forceGrow(true));
        }
    }
    // Otherwise the last slot's rate would stay in params_ until the next step rebuilds them.
    params_.setRareRate(usualRate);
}

int PlantLogic::getFunglingLibraryIndex(std::uint32_t funglingId) const {
    const auto* entry = GameDataManager::getInstance().findLibraryEntryOf(woodId_, funglingId);
    return entry != nullptr ? entry->number() : -1;
}

void PlantLogic::harvested(const Fungling& fungling) {
    const std::uint32_t id = fungling.getFunglingId();
    Inventory& inventory = Inventory::getInstance();
    // Books the creature under its own wood id, not woodId_. A kind missing from the data still
    // counts as harvested but adds 0 below.
    inventory.getWoodState(fungling.getWoodId()).harvest(id, true);
    inventory.harvest(fungling.getWoodId(), id, fungling.isSparkling());

    const auto* entry = GameDataManager::getInstance().findFungling(id);
    inventory.addFp(entry != nullptr ? entry->fp() : 0, false);
    RewardPanelManager::getInstance().trigger_Harvested(id);
    box_->shake();
    rktlib::AnalyticsUtils::sendHarvestEvent(id);
}

// Molds

bool PlantLogic::isWoodMolded() const {
    // The moldy state belongs to the log kind and so outlasts a change to another one.
    return getWoodState(woodId_).isMolded();
}

void PlantLogic::setMoldWood(bool molded) {
    molds_.resetMoldWoodTimer();
    // setFromPlant passes in the current state, so there the flag and the look stay as they are.
    if (molded != isWoodMolded()) {
        getWoodState(woodId_).setMolded(molded);
        wood_->setWoodAppearance(molded, true);
    }
    Inventory::getInstance().getGamePlayStatistics().addNumberOfMoldedWoods();
    RewardPanelManager::getInstance().trigger_WoodMolded();
}
