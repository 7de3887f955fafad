#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/save/Msgpack.h"

/// A bit set that grows when it is written to. Bits beyond its words read as clear.
class BitFlag {
public:
    bool test(std::size_t bit) const;
    void set(std::size_t bit, bool value = true);

    bool any() const { return count() > 0; }
    std::size_t count() const;
    /// The number of bits that the words hold; none at or above it is set.
    std::size_t size() const { return words_.size() * WordBits; }

    MSGPACK_DEFINE(words_);

private:
    static constexpr std::size_t WordBits = 64;

    std::vector<std::uint64_t> words_;
};
