#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Singleton.h"
#include "rules/inventory/BitFlag.h"

/// Answers whether the encyclopedia and the museum have something new to show. The menus ask every frame, so an
/// answer is worked out again only after it was marked dirty.
class FunglingNewFlagManager : public Singleton<FunglingNewFlagManager> {
public:
    FunglingNewFlagManager();

    void setDirtyAll();
    void setFunglingNewFlagForWoodDirty(std::uint32_t woodId) { dirtyWoods_.set(woodId); }
    /// Marks every log that lists the kind.
    void setFunglingNewFlagDirtyByFunglingId(std::uint32_t funglingId);
    void setMuseumUnconfirmedFlagDirty() { museumUnconfirmed_.reset(); }

    /// Some kind of this log still carries its new mark.
    bool isFunglingNewFlagForWoodOn(std::uint32_t woodId);
    /// Some kind of any log still carries its new mark.
    bool isFunglingNewFlagForDaizukanOn();
    /// Some kind holds its silver medal and has not been shown in the museum.
    bool isMuseumUnconfirmedFlagOn();

    void updateFunglingNewFlagForWood(std::uint32_t woodId);

private:
    BitFlag woodsWithNewKinds_;
    BitFlag dirtyWoods_;
    std::optional<bool> museumUnconfirmed_;  ///< empty while dirty
};
