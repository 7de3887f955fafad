#pragma once

#include <cstdint>

#include "foundation/ErrorCode.h"

class StatePacker;
class StateUnpacker;

/// One block of the save: a tag and one msgpack record.
class IGameState {
public:
    /// The bit of deserialize()'s flags that marks an image written from a restored backup.
    static constexpr std::uint32_t RestoredFromBackup = 0x20;

    /// Four letters read as a little-endian number.
    static constexpr std::uint32_t makeTag(const char (&letters)[5]) {
        return static_cast<std::uint32_t>(letters[0] | letters[1] << 8 | letters[2] << 16 | letters[3] << 24);
    }

    virtual std::uint32_t getStateTag() const = 0;
    /// Appends exactly one object, as a rule with `packer.pack(*this)`. The caller writes the tag.
    virtual rktlib::ErrorCode serialize(StatePacker& packer) = 0;
    /// As a rule `unpacker.unpack(*this)`, followed by the block's own work after a load.
    virtual rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) = 0;

protected:
    ~IGameState() = default;
};
