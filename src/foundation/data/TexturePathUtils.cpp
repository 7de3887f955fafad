/*
 * Builds picture paths by formatting ids into fixed patterns. For kinds it forms two candidates,
 * one specific to the wood and one generic, and lets preferExisting choose by looking for the
 * specific file. Item icons have a single pattern per type and are not looked up.
 */
#include "foundation/data/TexturePathUtils.h"

#include <array>

#include <fmt/format.h>

#include "engine/io/Files.h"

namespace {

constexpr std::uint32_t CommonFunglingId = 1;

// Kind, wood and variant in that order: kind 1 on wood 3 in variant 2 is fvxp_0001_03_02.webp.
constexpr const char* FunglingPlantTextureFormatForNormalForWood =
    "gr/img/fungling/plant/fvxp_{:04d}_{:02d}_{:02d}.webp";
// Same pattern as the next one, but the second number is the variant here and the wood there.
constexpr const char* FunglingPlantTextureFormatForNormal = "gr/img/fungling/plant/fvxp_{:04d}_{:02d}.webp";
constexpr const char* FunglingPlantTextureFormatForWoodSpecific = "gr/img/fungling/plant/fvxp_{:04d}_{:02d}.webp";
constexpr const char* FunglingPlantTextureFormat = "gr/img/fungling/plant/fvxp_{:04d}.webp";
constexpr const char* FunglingLibraryTextureFormatForWoodSpecific = "gr/img/fungling/library/fvxl_{:04d}_{:02d}.webp";
constexpr const char* FunglingLibraryTextureFormat = "gr/img/fungling/library/fvxl_{:04d}.webp";

/// By item type.
constexpr std::array<const char*, GameEnums::ItemTypeCount> ItemIconPathTemplate{
    "gr/img/icon/equip/light/p_light_{:03d}s.webp",   "gr/img/icon/equip/humidifier/p_humidifier_{:03d}s.webp",
    "gr/img/icon/equip/heater/p_heater_{:03d}s.webp", "gr/img/icon/wood/icon_wood_{:02d}.webp",
    "gr/img/icon/item/icon_item_{:02d}.webp",
};

// The generic path is returned unchecked, so it may name a missing file.
std::string preferExisting(std::string specific, std::string generic) {
    return engine::Files::exists(specific) ? std::move(specific) : std::move(generic);
}

}  // namespace

std::string TexturePathUtils::getFunglingPlantTexture(std::uint32_t woodId, std::uint32_t funglingId,
                                                      std::uint32_t variant) {
    if (funglingId == CommonFunglingId) {
        return preferExisting(fmt::format(FunglingPlantTextureFormatForNormalForWood, funglingId, woodId, variant),
                              fmt::format(FunglingPlantTextureFormatForNormal, funglingId, variant));
    }
    return preferExisting(fmt::format(FunglingPlantTextureFormatForWoodSpecific, funglingId, woodId),
                          fmt::format(FunglingPlantTextureFormat, funglingId));
}

std::string TexturePathUtils::getFunglingLibraryTexture(std::uint32_t woodId, std::uint32_t funglingId) {
    return preferExisting(fmt::format(FunglingLibraryTextureFormatForWoodSpecific, funglingId, woodId),
                          fmt::format(FunglingLibraryTextureFormat, funglingId));
}

std::string TexturePathUtils::getItemIconPath(GameEnums::ItemType type, std::uint32_t id) {
    // fmt::runtime is needed because the pattern is chosen at run time. at() throws for a type
    // outside the table.
    return fmt::format(fmt::runtime(ItemIconPathTemplate.at(static_cast<std::size_t>(type))), id);
}
