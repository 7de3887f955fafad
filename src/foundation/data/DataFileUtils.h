#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Reads the baked data files, which are then used in place.
class DataFileUtils {
public:
    using Buffer = std::vector<std::uint8_t>;

    /// The whole asset; empty when it is missing or unreadable.
    static Buffer read(const std::string& path);
};
