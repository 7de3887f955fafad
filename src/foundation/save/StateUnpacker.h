#pragma once

#include <cstdint>
#include <exception>
#include <span>

#include "foundation/ErrorCode.h"
#include "foundation/save/StateObjectMap.h"

/// Splits the body of a save image into records and hands each block the one with its tag.
class StateUnpacker {
public:
    /// Of two records with one tag the first stays, and an unfinished pair at the end is dropped. Fails on bytes that
    /// are not msgpack and on sizes that the body cannot hold. Keeps no reference to the body.
    rktlib::ErrorCode fillObjectMap(std::span<const std::uint8_t> body);

    /// Converts the block's record into it and takes the record out of the map. A shorter record leaves the block's
    /// last fields as they are; a failure leaves the record in the map and the block partly converted.
    template <class Block>
    rktlib::ErrorCode unpack(Block& block) {
        const auto found = objects_.find(block.getStateTag());
        if (found == objects_.end()) {
            return rktlib::ErrorCode::BlockNotPresent;
        }
        try {
            found->second.get().convert(block);
        } catch (const std::exception&) {
            return rktlib::ErrorCode::UnpackFailed;
        }
        objects_.erase(found);
        return rktlib::ErrorCode::Success;
    }

    /// The records that no block took.
    StateObjectMap takeObjectMap() { return std::move(objects_); }

private:
    StateObjectMap objects_;
};
