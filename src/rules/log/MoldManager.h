#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/RandomUtils.h"
#include "foundation/save/Msgpack.h"
#include "rules/log/Mold.h"

class PlantLogic;
class Wood;

/// The molds of a log: when they come, how they heal, and the taps that remove them.
/// Molds belong to a log kind, and wait in its WoodState while another kind lies in the box.
class MoldManager {
public:
    static constexpr int PlaceCount = 7;
    static constexpr float MaxTimeCount = 1'000'000;  ///< seconds
    static constexpr int NoWood = -1;

    /// What the log's own save record holds of its molds.
    struct MoldManagerState {
        float spawnSeconds = 0;
        float moldingSeconds = 0;  ///< only ever reset: time does not mold a log
        float secondsSinceLastHit = 0;
        std::vector<Mold::MoldState> molds;  ///< written empty and never used: the WoodState holds them
        int woodId = NoWood;                 ///< the kind whose molds are loaded

        MSGPACK_DEFINE(spawnSeconds, moldingSeconds, secondsSinceLastHit, molds, woodId);
    };

    /// Creates the places on first use, and exchanges the molds when the log's kind has changed.
    void setFromPlant(PlantLogic& log);
    /// Takes the molds from the inventory again, for when that was loaded or reset since they were read.
    void reloadMolds();
    void moveMoldsToWood(Wood& wood);

    void update(PlantLogic& log, bool reset, float moldBoost, float seconds, bool fastForward);
    /// The point is in world space.
    void tap(float x, float y);

    bool spawnMold(const PlantLogic& log);
    bool spawnSpecificMold(const PlantLogic& log, std::uint32_t type);
    void spawnMoldsForce(int count, const PlantLogic& log);
    /// Does nothing unless the log is moldy.
    void cureMoldWood(PlantLogic& log, bool exterminate);
    void resetMoldWoodTimer() { state_.moldingSeconds = 0; }

    /// Seconds from one mold to the next.
    static float getMoldInterval(const PlantLogic& log, float moldBoost);
    bool isMoldSpawnable(const PlantLogic& log) const;
    /// Whether all the places are taken, even those that only a moldy log uses.
    bool isFullOfMolds() const;
    /// Whether every place that a birth can use is taken.
    bool areMoldsAvailable(const PlantLogic& log) const { return !findFreePlace(log); }
    bool areMoldsEmpty() const;
    /// Of the grown molds, in world space.
    std::vector<engine::Vec2> getLivingMoldsPositions() const;

    /// Also stores the molds in the inventory, so call it before the inventory is saved.
    MoldManagerState getMoldManagerState() const;
    void setMoldManagerState(const MoldManagerState& state);

private:
    void initialize(PlantLogic& log);
    void storeMoldStates() const;
    void setMoldStatesFromWoodState(std::uint32_t woodId);
    void runSpawnTimer(const PlantLogic& log, float moldBoost, float seconds);
    void resetTimers();
    std::optional<std::size_t> findFreePlace(const PlantLogic& log) const;
    int countGrownMolds() const;

    RandomUtils::WeightedDice<std::uint32_t> typePicker_;
    MoldManagerState state_;
    std::vector<Mold> molds_;  ///< by place; empty until the first setFromPlant
};
