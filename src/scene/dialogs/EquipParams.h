#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/GameEnums.h"

/// The pieces of one type of equipment that the player owns for a kind of log, lowest grade first, and which of them is
/// chosen.
class EquipParams {
public:
    /// Chooses the piece stored for the log or, when that is not owned, the best that is.
    EquipParams(std::uint32_t woodId, GameEnums::ItemType type);

    /// Looks up again what is owned, and chooses the best.
    void selectLastOne();
    /// False, and no change, when that leads beyond an end.
    bool changeSelection(int delta);
    bool canChangeSelection(int delta) const;

    /// Nothing while no piece is owned.
    std::optional<std::uint32_t> getSelectedEquipId() const;
    /// The next piece to develop, locked or not, or else the last; nothing when the log has none of the type.
    std::optional<std::uint32_t> getTargetEquipmentId() const;

private:
    const std::vector<std::uint32_t>& getAllIds() const;
    void reloadOwnedEquipIds();

    std::uint32_t woodId_;
    GameEnums::ItemType type_;
    std::vector<std::uint32_t> ownedIds_;
    std::ptrdiff_t selection_ = 0;
};
