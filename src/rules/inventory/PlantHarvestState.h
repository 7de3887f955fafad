#pragma once

#include "rules/inventory/BitFlag.h"

/// The kinds found on the logs of one plant. Both sets are indexed by Fungling id.
struct PlantHarvestState {
    BitFlag harvested;
    BitFlag newMarks;  ///< found, but not yet looked at in the encyclopedia

    MSGPACK_DEFINE(harvested, newMarks);
};
