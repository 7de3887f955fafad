/*
 * Keeps one saved counter per mold key, created at 0 when a key is first counted.
 */
#pragma once

#include <map>

#include "foundation/save/Msgpack.h"
#include "rules/inventory/Counting.h"

/// How many molds the player has tapped away.
class MoldStatistics {
public:
    void addExterminatedMoldCount(int key) { countUp(counts_[key]); }

    int getNumberOfExterminatedMoldCount(int key) const {
        // Looked up with find, so asking about an unknown key adds no entry.
        const auto found = counts_.find(key);
        return found == counts_.end() ? 0 : found->second;
    }

    MSGPACK_DEFINE(counts_);

private:
    std::map<int, int> counts_;
};
