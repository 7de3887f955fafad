/*
 * Fills the id, the name and the new mark of a kind in whichever layout it is given, so the caller
 * decides font size and anchor. The name and the mark follow the player's progress, read from the
 * inventory at the time of the call.
 */
#include "library/encyclopedia/LibraryDetailUtils.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "rules/inventory/Inventory.h"

using namespace engine;
using namespace LibraryCommon;

void LibraryDetailUtils::setupId(AnimationSpriteNode* layout, float fontSize, Vec2 anchor, std::uint32_t woodId,
                                 int entryNumber) {
    const std::string code = flatbuffers::GetString(GameDataManager::getInstance().getWoodParam(woodId).library_code());
    // Two digits are a minimum width, so entry 112 would keep all three.
    writeText(layout, "null_id_pos", fmt::format("{}-{:02}", code, entryNumber), {fontSize, Color3::White, anchor});
}

void LibraryDetailUtils::setupName(AnimationSpriteNode* layout, float fontSize, Vec2 anchor, std::uint32_t woodId,
                                   const Entry& entry) {
    writeText(layout, "null_name_pos", getFunglingName(woodId, entry), {fontSize, Color3::White, anchor});
}

void LibraryDetailUtils::setupNew(AnimationSpriteNode* layout, std::uint32_t woodId, std::uint32_t funglingId) {
    // The flag belongs to the plant, not the log, so a kind's mark is the same on every log of
    // that plant.
    showPart(layout, "new", Inventory::getInstance().isFunglingNewOnSpecificPlantId(getPlantId(woodId), funglingId));
}

std::string LibraryDetailUtils::getFunglingName(std::uint32_t woodId, const Entry& entry) {
    if (!isOpened(woodId, entry)) {
        return StringTableData::getString("UNKNOWN_NAME");
    }
    const auto* kind = GameDataManager::getInstance().findFungling(entry.fungling_id());
    // A name given in the entry overrides the kind's general one; the kind is only dereferenced
    // when the entry has none.
    return LocalizeManager::getInstance().getLocalizedString(entry.name() ? entry.name() : kind->name());
}
