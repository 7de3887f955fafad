#pragma once

#include <cstdint>
#include <string>

#include "foundation/GameEnums.h"

/// Turns ids into picture paths. A kind may look different on some woods; that picture is preferred where it exists.
class TexturePathUtils {
public:
    /// Only the common kind comes in variants.
    static std::string getFunglingPlantTexture(std::uint32_t woodId, std::uint32_t funglingId, std::uint32_t variant);
    static std::string getFunglingLibraryTexture(std::uint32_t woodId, std::uint32_t funglingId);
    static std::string getItemIconPath(GameEnums::ItemType type, std::uint32_t id);
};
