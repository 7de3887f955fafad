/*
 * Keeps its bits in 64-bit words, so that bit 70 is bit 6 of word 1.
 */
#include "rules/inventory/BitFlag.h"

#include <bit>

bool BitFlag::test(std::size_t bit) const {
    // The size check comes first, so a bit past the end never reaches the words.
    return bit < size() && ((words_[bit / WordBits] >> (bit % WordBits)) & 1) != 0;
}

void BitFlag::set(std::size_t bit, bool value) {
    if (bit >= size()) {
        // Writing bit 130 to an empty set makes 130 / 64 + 1 = 3 zeroed words, even when the bit
        // is being cleared.
        words_.resize(bit / WordBits + 1);
    }
    const std::uint64_t mask = std::uint64_t{1} << (bit % WordBits);
    std::uint64_t& word = words_[bit / WordBits];
    word = value ? word | mask : word & ~mask;
}

std::size_t BitFlag::count() const {
    std::size_t bits = 0;
    for (const std::uint64_t word : words_) {
        bits += static_cast<std::size_t>(std::popcount(word));
    }
    return bits;
}
