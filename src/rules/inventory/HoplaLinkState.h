#pragma once

#include <set>

#include "foundation/save/Msgpack.h"

/// The reward links that have already granted their item.
class HoplaLinkState {
public:
    bool isClaimed(int linkId) const { return claimedIds_.contains(linkId); }
    void claim(int linkId) { claimedIds_.insert(linkId); }

    MSGPACK_DEFINE(claimedIds_);

private:
    std::set<int> claimedIds_;
};
