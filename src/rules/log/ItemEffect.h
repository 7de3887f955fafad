#pragma once

#include "foundation/data/GameDataObject.h"
#include "schemas/ItemParam_generated.h"

/// One of an item's effect values; 0 when the item has fewer.
inline float getEffectValue(const GameData::ItemParam::ItemEntry& entry, flatbuffers::uoffset_t position = 0) {
    const auto& values = orEmpty(entry.values());
    return position < values.size() ? values.Get(position) : 0;
}
