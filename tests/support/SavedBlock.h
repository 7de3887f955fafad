#pragma once

#include <cstdint>
#include <vector>

#include "foundation/save/IGameState.h"
#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"

/// One block of the save in memory, without files or a header.
class SavedBlock {
public:
    static SavedBlock of(IGameState& block) {
        SavedBlock saved(block);
        block.serialize(saved.packer_);
        return saved;
    }

    /// A record made by hand, as a rule of nested tuples and maps.
    template <class Record>
    static SavedBlock withRecord(const IGameState& block, const Record& record) {
        SavedBlock saved(block);
        saved.packer_.pack(record);
        return saved;
    }

    rktlib::ErrorCode loadInto(IGameState& block, std::uint32_t flags = 0) const {
        StateUnpacker unpacker;
        unpacker.fillObjectMap(packer_.getBody());
        return block.deserialize(unpacker, flags);
    }

    /// The tag and the record.
    std::vector<std::uint8_t> bytes() const { return {packer_.getBody().begin(), packer_.getBody().end()}; }

private:
    explicit SavedBlock(const IGameState& block) { packer_.pack(block.getStateTag()); }

    StatePacker packer_;
};
