#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/GameEnums.h"
#include "foundation/save/Msgpack.h"
#include "rules/inventory/MoldState.h"

/// What belongs to one kind of log whether or not it lies in a box: its equipment, its molds and its harvests.
class WoodState {
public:
    /// Starts with the lowest grade of each type of equipment.
    explicit WoodState(std::uint32_t woodId);

    std::uint32_t getId() const { return id_; }

    void setInitialEquipment(GameEnums::ItemType type);
    void setEquipmentId(GameEnums::ItemType type, std::uint32_t id) { equipment_[type] = id; }
    /// Throws std::out_of_range for a type that is not equipment.
    std::uint32_t getEquipmentId(GameEnums::ItemType type) const { return equipment_.at(type); }

    /// Counts a harvest; with notify, a kind that is new to the plant is announced. Call it before
    /// Inventory::harvest, after which the kind is no longer new.
    void harvest(std::uint32_t funglingId, bool notify);
    bool isFunglingHarvested(std::uint32_t funglingId) const;

    bool isLibraryCompleted() const { return libraryCompleted_; }
    void setLibraryCompleted() { libraryCompleted_ = true; }

    bool isMolded() const { return molded_; }
    void setMolded(bool molded) { molded_ = molded; }
    const std::vector<MoldState>& getMoldStates() const { return molds_; }
    void setMoldStates(std::vector<MoldState> molds) { molds_ = std::move(molds); }
    void cure();

    /// False for a loaded record whose equipment or molds the game data does not have.
    bool isValid() const;

    MSGPACK_DEFINE(id_, molded_, harvestCounts_, equipment_, libraryCompleted_, molds_);

private:
    std::uint32_t id_;
    bool molded_ = false;
    std::map<std::uint32_t, std::int32_t> harvestCounts_;  ///< by Fungling id
    std::map<GameEnums::ItemType, std::uint32_t> equipment_;
    bool libraryCompleted_ = false;
    std::vector<MoldState> molds_;
};
