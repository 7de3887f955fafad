/*
 * Keeps the molds of the log kind now in use, and swaps them with those in the inventory's
 * WoodState when the kind changes. setFromPlant has to run first, as it creates the places. After
 * that update heals, ages and spawns molds step by step, while taps wear them down and hold off
 * the healing. state_.woodId names the kind under which the molds are stored, so setFromPlant
 * changes it last.
 */
#include "rules/log/MoldManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"

namespace {

constexpr int PlacesOnHealthyWood = 3;
constexpr float RecoverySeconds = 5;
// Finishes off a mold with 100 hit points or fewer.
constexpr int CureDamage = 100;
/// The statistics count all kinds of mold together.
constexpr int StatisticsKey = 0;

void addTime(float& timer, float seconds) {
    timer = std::clamp(timer + seconds, 0.0f, MoldManager::MaxTimeCount);
}

int getUsablePlaceCount(const PlantLogic& log) {
    return log.isWoodMolded() ? MoldManager::PlaceCount : PlacesOnHealthyWood;
}

}  // namespace

void MoldManager::initialize(PlantLogic& log) {
    resetTimers();
    state_.secondsSinceLastHit = 0;
    for (int place = 0; place < PlaceCount; ++place) {
        molds_.push_back(log.createMold(place));
    }
}

void MoldManager::setFromPlant(PlantLogic& log) {
    if (molds_.empty()) {
        initialize(log);
    }
    const std::uint32_t woodId = log.getWoodId();
    if (state_.woodId == static_cast<int>(woodId)) {
        return;
    }
    // The old molds are stored first, under the kind still in state_.woodId, because reading the
    // new ones overwrites the same Mold objects.
    storeMoldStates();
    setMoldStatesFromWoodState(woodId);
    log.setMoldWood(log.isWoodMolded());
    resetTimers();
    state_.woodId = static_cast<int>(woodId);
}

void MoldManager::reloadMolds() {
    if (state_.woodId >= 0) {
        setMoldStatesFromWoodState(static_cast<std::uint32_t>(state_.woodId));
    }
}

void MoldManager::storeMoldStates() const {
    if (state_.woodId < 0) {
        return;
    }
    std::vector<MoldState> records;
    for (const Mold& mold : molds_) {
        records.push_back(mold.getMoldState());
    }
    Inventory::getInstance().getWoodState(static_cast<std::uint32_t>(state_.woodId)).setMoldStates(std::move(records));
}

void MoldManager::setMoldStatesFromWoodState(std::uint32_t woodId) {
    WoodState& wood = Inventory::getInstance().getWoodState(woodId);
    // A list of the wrong length, such as an empty one, is replaced by PlaceCount default records,
    // so the loop below can index each place.
    if (wood.getMoldStates().size() != PlaceCount) {
        wood.setMoldStates(std::vector<MoldState>(PlaceCount));
    }
    for (std::size_t place = 0; place < molds_.size(); ++place) {
        molds_[place].setMoldState(wood.getMoldStates()[place]);
        // Loading a mold sets either no opacity or, for a birth, the full one, so the saved hit
        // points are applied here.
        molds_[place].updateOpacity(false);
    }
}

void MoldManager::moveMoldsToWood(Wood& wood) {
    for (int place = 0; Mold & mold : molds_) {
        wood.setMold(mold, place++);
    }
}

void MoldManager::update(PlantLogic& log, bool reset, float moldBoost, float seconds, bool fastForward) {
    // Each step clears the moldy state but leaves the molds alone; that also brings the usable
    // places back to three.
    cureMoldWood(log, false);

    addTime(state_.secondsSinceLastHit, seconds);
    for (Mold& mold : molds_) {
        // Five seconds without a hit restore all the points at once, not bit by bit.
        if (state_.secondsSinceLastHit >= RecoverySeconds) {
            mold.recover();
        }
        mold.update(fastForward);
    }

    if (reset) {
        resetTimers();
    } else if (Inventory::getInstance().getSystemFlag(SystemFlag::TutorialFinished)) {
        resetMoldWoodTimer();
        runSpawnTimer(log, moldBoost, seconds);
    }
}

void MoldManager::runSpawnTimer(const PlantLogic& log, float moldBoost, float seconds) {
    if (countGrownMolds() >= PlacesOnHealthyWood) {
        state_.spawnSeconds = 0;
        return;
    }
    addTime(state_.spawnSeconds, seconds);
    // A step brings one mold at most, however long it is, and drops the time left over. When no
    // place is free the time is kept, so the next step tries again.
    if (state_.spawnSeconds > getMoldInterval(log, moldBoost) && spawnMold(log)) {
        state_.spawnSeconds = 0;
    }
}

void MoldManager::resetTimers() {
    state_.spawnSeconds = 0;
    resetMoldWoodTimer();
}

void MoldManager::tap(float x, float y) {
    // The places are searched from the last to the first, and the tap is spent on the first mold
    // it hits, so a second one under the same point is spared.
    for (auto mold = molds_.rbegin(); mold != molds_.rend(); ++mold) {
        const Mold::TapResult result = mold->tap(x, y);
        if (result == Mold::TapResult::Missed) {
            continue;
        }
        state_.secondsSinceLastHit = 0;
        if (result == Mold::TapResult::Killed) {
            Inventory::getInstance().addExterminatedMoldCount(StatisticsKey);
        }
        return;
    }
}

bool MoldManager::spawnMold(const PlantLogic& log) {
    const GameData::Mold::Data& table = GameDataManager::getInstance().getMolds();
    const auto& types = orEmpty(table.draw_ids());
    if (types.size() == 0) {
        return false;
    }
    typePicker_.assign(std::vector<std::uint32_t>(types.begin(), types.end()), orEmpty(table.draw_weights()));
    return spawnSpecificMold(log, typePicker_.getRandomValue());
}

bool MoldManager::spawnSpecificMold(const PlantLogic& log, std::uint32_t type) {
    const auto* entry = GameDataManager::getInstance().findMold(type);
    if (entry == nullptr) {
        engine::log::contentFault("The mold table has no kind {}", type);
        return false;
    }
    const auto place = findFreePlace(log);
    if (place) {
        molds_[*place].birth(type, entry->hit_points());
    }
    return place.has_value();
}

void MoldManager::spawnMoldsForce(int count, const PlantLogic& log) {
    // Tries beyond the free places have no effect. The timer starts over afterwards, so the next
    // mold needs a full interval.
    for (int i = 0; i < count; ++i) {
        spawnMold(log);
    }
    state_.spawnSeconds = 0;
}

void MoldManager::cureMoldWood(PlantLogic& log, bool exterminate) {
    if (!log.isWoodMolded()) {
        return;
    }
    log.setMoldWood(false);
    if (exterminate) {
        for (Mold& mold : molds_) {
            if (!mold.isDead()) {
                mold.damage(CureDamage);
            }
        }
        state_.spawnSeconds = 0;
    }
}

float MoldManager::getMoldInterval(const PlantLogic& log, float moldBoost) {
    // The boost divides the time: an interval of 1200 with a boost of 2 gives 600 seconds.
    return static_cast<float>(GameDataManager::getInstance().getWoodParam(log.getWoodId()).mold_interval()) / moldBoost;
}

bool MoldManager::isMoldSpawnable(const PlantLogic& log) const {
    return countGrownMolds() < getUsablePlaceCount(log);
}

bool MoldManager::isFullOfMolds() const {
    // A mold being born or vanishing takes up its place as well, though countGrownMolds leaves it
    // out.
    return std::ranges::none_of(molds_, &Mold::isDead);
}

bool MoldManager::areMoldsEmpty() const {
    return std::ranges::all_of(molds_, &Mold::isDead);
}

std::optional<std::size_t> MoldManager::findFreePlace(const PlantLogic& log) const {
    // The first dead place counts only if it lies in the usable range. With places 0 to 2 taken on
    // a healthy log the search gives 3, which is not below 3, so there is none. The size check
    // covers an empty list, where the search gives 0.
    const auto place = static_cast<int>(std::ranges::find_if(molds_, &Mold::isDead) - molds_.begin());
    if (place < getUsablePlaceCount(log) && place < std::ssize(molds_)) {
        return place;
    }
    return std::nullopt;
}

int MoldManager::countGrownMolds() const {
    return static_cast<int>(std::ranges::count_if(molds_, &Mold::isGrown));
}

std::vector<engine::Vec2> MoldManager::getLivingMoldsPositions() const {
    std::vector<engine::Vec2> positions;
    for (const Mold& mold : molds_) {
        if (mold.isGrown()) {
            positions.push_back(mold.getPosition());
        }
    }
    return positions;
}

MoldManager::MoldManagerState MoldManager::getMoldManagerState() const {
    storeMoldStates();
    return state_;
}

void MoldManager::setMoldManagerState(const MoldManagerState& state) {
    state_ = state;
    state_.molds.clear();
}
