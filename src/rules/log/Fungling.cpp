/*
 * Runs one creature slot as a state machine over a record that can be saved. Events go to the
 * state object that the record names, and the states act back through the slot's methods on the
 * node, the record and the log. The log is held weakly and locked for each call, so a slot may
 * outlive it or never have one. Saving and swapping copy the record, while the node, the slot
 * index and the log stay with the slot.
 */
#include "rules/log/Fungling.h"

#include "foundation/Hash.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/log/StateAerial.h"
#include "rules/log/States.h"

namespace GameObject {
namespace {

constexpr engine::Rect GrownTouchArea{-20, -10, 40, 80};
constexpr engine::Rect SproutTouchArea{-20, -10, 40, 30};
constexpr int FlightPriorityPerSlot = 10;

}  // namespace

// The states must stand in the order of StateId, because currentState uses the id as the index
// into this array.
Fungling::Fungling(int slotIndex, std::unique_ptr<IFunglingNodeAdapter> adapter, std::weak_ptr<PlantLogic> log)
    : states_{std::make_unique<StateNone>(),       std::make_unique<StateReserved>(),
              std::make_unique<StateEarly>(),      std::make_unique<StateEarlyToAdult>(),
              std::make_unique<StateAdult>(),      std::make_unique<StateDry>(),
              std::make_unique<StateHarvesting>(), std::make_unique<StateAerial>(),
              std::make_unique<StateHarvested>()},
      slotIndex_(slotIndex),
      adapter_(std::move(adapter)),
      log_(std::move(log)) {
    initializeFunglingNode();
}

void Fungling::setFunglingId(std::uint32_t woodId, std::uint32_t funglingId, std::uint32_t variant, bool asBase) {
    record_.woodId = woodId;
    record_.funglingId = funglingId;
    record_.variant = variant;
    // Without asBase the base pair keeps its old values, so the creature can show another kind and
    // still remember its own.
    if (asBase) {
        record_.baseFunglingId = funglingId;
        record_.baseVariant = variant;
    }
    showTexture();
}

std::uint32_t Fungling::getDryFunglingId() const {
    return PlantLogic::getDryFunglingId();
}

void Fungling::showTexture() {
    adapter_->setFunglingTexture(record_.woodId, record_.funglingId, record_.variant);
}

void Fungling::setState(StateId id) {
    // End must come before the id changes, because currentState looks the state up by the id in
    // the record.
    currentState().End(*this);
    record_.state = id;
    currentState().Begin(*this);
}

// Unlike setState, this neither ends the old state nor begins the new one; it picks up a state
// that a loaded or swapped record is already in.
void Fungling::resumeState(StateId id) {
    record_.state = id;
    currentState().Resume(*this);
}

void Fungling::sendEvent(const Event& event, bool fastForward) {
    currentState().ProcessEvent(*this, event, fastForward);
}

bool Fungling::isHit(float x, float y) const {
    return adapter_->isHitWithRect(x, y, isAdultOrDry() ? GrownTouchArea : SproutTouchArea);
}

bool Fungling::isKeyFungling() const {
    return Inventory::getInstance().doesFunglingLockedItems(getFunglingId());
}

bool Fungling::isSeasonsFungling() const {
    const std::uint32_t id = getFunglingId();
    if (!isAdultOrDry() || id == PlantLogic::getNormalFunglingId() || id == PlantLogic::getDryFunglingId()) {
        return false;
    }
    return GameDataManager::getInstance().getPlantIdByFunglingId(id) ==
           static_cast<int>(GameEnums::PlantType::Seasonal);
}

void Fungling::invertLockState() {
    if (isAdultOrDry()) {
        record_.flags ^= FunglingState::LockedFlag;
    } else {
        // A creature that is not grown loses its lock here instead of toggling it, so calling this
        // on a sprout never locks it.
        record_.flags &= ~FunglingState::LockedFlag;
    }
}

void Fungling::discard() {
    setState(StateId::None);
    setupForSpawning();
    // The flag is cleared directly; the sparkling flag stays until the next draw overwrites the
    // flags.
    record_.flags &= ~FunglingState::LockedFlag;
}

void Fungling::initializeFunglingNode() {
    adapter_->initialize();
    adapter_->setPriority(0);
    adapter_->setPosition(0, 0);
}

void Fungling::setupForSpawning() {
    if (const auto log = log_.lock()) {
        log->getWood().setFungling(*this, slotIndex_);
    }
}

void Fungling::setupForHarvesting() {
    adapter_->setupForHarvesting();
    // Slot 3 flies at priority 30, so creatures in the air keep the order of their slots.
    adapter_->setPriority(slotIndex_ * FlightPriorityPerSlot);
    adapter_->setPositionFromAdultNode();
}

void Fungling::playAerialEffect() {
    playSpecialEffect(rktlib::fnv1Hash("AerialK"), rktlib::fnv1Hash("AerialS"));
}

void Fungling::playHarvestingEffect() {
    playSpecialEffect(rktlib::fnv1Hash("HarvestingK"), rktlib::fnv1Hash("HarvestingS"));
}

// A kind that a locked item waits for takes precedence: if it also sparkles, just the key effect
// plays.
void Fungling::playSpecialEffect(std::uint32_t keyEffect, std::uint32_t sparklingEffect) {
    if (isKeyFungling()) {
        adapter_->playEffect(keyEffect);
    } else if (isSparkling()) {
        adapter_->playEffect(sparklingEffect);
    }
}

void Fungling::growUpToBeAdult(bool drawsNewKind) {
    const auto log = log_.lock();
    if (!log) {
        return;
    }
    // The draw is made even when the kind is to stay, because the flags come from it. They replace
    // the old ones whole, including a lock.
    const LotteryMachine::LotResult lot = log->drawFunglingId();
    if (drawsNewKind) {
        setFunglingId(lot.woodId, lot.funglingId, lot.variant, true);
    }
    record_.flags = lot.flags;
}

void Fungling::harvested() {
    if (const auto log = log_.lock()) {
        log->harvested(*this);
    }
}

engine::Vec2 Fungling::getTargetPosition() {
    const auto log = log_.lock();
    if (!log) {
        return {};
    }
    const auto [left, right] = log->getTargetPositionXRange();
    // With a range from 100 to 300, a fraction of 0.25 lands at x = 150.
    return {left + (right - left) * random_.nextFraction(), log->getTargetPositionY()};
}

float Fungling::getBottomPositionY() const {
    const auto log = log_.lock();
    return log ? log->getBottomPositionY() : 0;
}

void Fungling::completeHarvest() {
    // The check makes a repeated call harmless: after the first one the state is Harvested, so the
    // harvest is not booked twice.
    if (isHarvesting()) {
        harvested();
        setState(StateId::Harvested);
    }
}

FunglingState Fungling::serializeToState() {
    completeHarvest();
    return record_;
}

void Fungling::deserializeFromState(const FunglingState& state) {
    record_ = state;
    showTexture();
    resumeState(state.state);
}

void Fungling::swapFungling(Fungling& other) {
    // Both records are copied before either slot is overwritten. Taking them can itself book a
    // harvest, which is why the states are looked at only afterwards.
    const FunglingState mine = serializeToState();
    const FunglingState theirs = other.serializeToState();
    for (Fungling* slot : {this, &other}) {
        // Its node may still hang in the harvest layer, and the tick that would fetch it now goes to the other slot.
        if (slot->getState() == StateId::Harvested) {
            slot->setupForSpawning();
        }
    }
    other.deserializeFromState(mine);
    deserializeFromState(theirs);
}

}  // namespace GameObject
