/*
 * Gives the encyclopedia's screens shared ways to fill a layout's placeholders and to ask about a
 * log's plant and its found kinds. The show functions change the layout passed in, while the
 * queries read the game data and the inventory afresh at each call, so nothing is kept here.
 */
#include "library/encyclopedia/LibraryCommon.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/Hash.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LabelUtils.h"
#include "library/FunglingLibraryNode.h"
#include "rules/inventory/Inventory.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

namespace LibraryCommon {
namespace {

// The number is padded to two digits before hashing: log 7 hashes "velta_library/lib_title_07".
std::uint32_t titleCellOf(std::uint32_t woodId) {
    return rktlib::fnv1Hash(fmt::format("velta_library/lib_title_{:02}", woodId));
}

}  // namespace

void writeText(AnimationSpriteNode* layout, std::string_view partName, const std::string& text,
               const TextStyle& style) {
    LabelUtils::addLabelToNullNode(layout, partName, text, style.fontSize, style.color, style.anchor,
                                   engine::TextHAlignment::Left, true);
}

void showPicture(AnimationSpriteNode* layout, std::uint32_t woodId, std::uint32_t funglingId, bool forceSilhouette) {
    engine::Node* place = layout->part("null_fungling_pos");
    // Clearing first lets the function be called again on the same layout without stacking
    // pictures.
    place->removeAllChildren();
    place->addChild(FunglingLibraryNode::create(woodId, funglingId, false, forceSilhouette));
}

void showPart(AnimationSpriteNode* layout, const std::string& partName, bool visible) {
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(layout, partName)->setVisible(visible);
}

void showWoodTitle(AnimationSpriteNode* layout, std::uint32_t woodId) {
    layout->remapCell(titleCellOf(0), titleCellOf(woodId));
}

int getPlantId(std::uint32_t woodId) {
    return GameDataManager::getInstance().getPlantIdForEquipment(GameEnums::ItemType::Wood, woodId);
}

bool isSeasonal(std::uint32_t woodId) {
    // Every plant id other than Original counts as seasonal.
    return getPlantId(woodId) != static_cast<int>(GameEnums::PlantType::Original);
}

bool isOpened(std::uint32_t woodId, const Entry& entry) {
    Inventory& inventory = Inventory::getInstance();
    // The log's own state is asked first; the plant-wide record is consulted only when that says
    // no.
    return inventory.getWoodState(woodId).isFunglingHarvested(entry.fungling_id()) ||
           inventory.isFunglingHarvestedOnSpecificPlantId(getPlantId(woodId), entry.fungling_id());
}

}  // namespace LibraryCommon
