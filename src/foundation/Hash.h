#pragma once

#include <cstdint>
#include <string_view>

namespace rktlib {

/// The 32-bit FNV-1 hash that keys cells, sounds, effects, tunables and tutors. Bytes count as signed.
constexpr std::uint32_t fnv1Hash(std::string_view name) {
    std::uint32_t hash = 0x811C9DC5;
    for (const char byte : name) {
        hash = (hash * 0x01000193) ^ static_cast<std::uint32_t>(static_cast<signed char>(byte));
    }
    return hash;
}

/// Stands for "no name" in the data files.
inline constexpr std::uint32_t EmptyHash = fnv1Hash("");

}  // namespace rktlib
