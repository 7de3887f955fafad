/*
 * Builds a kind's page by filling the placeholders of one layout from the game data, the entry and
 * the player's harvest record. init() does this once, in full; afterwards only the new mark can be
 * refreshed, so a record that changes later does not alter the medal or the harvest count on show.
 * The page can also write one flag back to the record, and close() starts its leaving animation.
 */
#include "library/encyclopedia/LibraryDetail.h"

#include <algorithm>
#include <sstream>

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "library/encyclopedia/LibraryDetailUtils.h"
#include "rules/inventory/Inventory.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using namespace LibraryCommon;
using Flag = FunglingHarvestState::Flag;
using GameData::Fungling::FunglingEntry;

namespace {

constexpr const char* LibraryDetailPath = "gr/anim/library/fungling_detail.bin";
constexpr float FontSize = 28;
constexpr int MaxRarity = 5;
constexpr int MaxDescriptionLines = 4;

constexpr std::uint32_t GoldMedalCell = 551892714;
constexpr std::uint32_t SilverMedalCell = 551892717;
constexpr std::uint32_t CopperMedalCell = 551892716;
/// The best first.
constexpr std::pair<Flag, std::uint32_t> MedalCells[] = {
    {Flag::GoldMedal, GoldMedalCell}, {Flag::SilverMedal, SilverMedalCell}, {Flag::CopperMedal, CopperMedalCell}};

// Returns the inventory's own record by reference, so a flag set through it changes the stored
// state.
FunglingHarvestState& recordOf(std::uint32_t funglingId) {
    return Inventory::getInstance().getFunglingHarvestState(funglingId);
}

/// Empty when the kind has none for this plant.
std::string getDescription(const FunglingEntry& kind, std::uint32_t plantId) {
    // The text is found in two steps: the plant id picks a slot in description_indexes, and its
    // value picks the text in descriptions. With indexes {0, 2} and three texts, plant 1 gets the
    // third text and plant 2 gets none. A negative plant id turns into a huge unsigned number when
    // passed in, so the first bound check catches it too.
    const auto& indexes = orEmpty(kind.description_indexes());
    const auto& descriptions = orEmpty(kind.descriptions());
    if (plantId >= indexes.size() || indexes[plantId] >= descriptions.size()) {
        return {};
    }
    return LocalizeManager::getInstance().getLocalizedString(descriptions[indexes[plantId]]->text());
}

}  // namespace

void LibraryDetail::setupRarity(AnimationSpriteNode* layout, const FunglingEntry& kind) {
    // Parts are hidden as well as shown, so a layout used before for another kind comes out right:
    // rarity 3 shows stars 1 to 3 and hides 4 and 5.
    for (int star = 1; star <= MaxRarity; ++star) {
        showPart(layout, fmt::format("rare_{}", star), star <= kind.rarity());
    }
}

bool LibraryDetail::init(std::uint32_t woodId, const Entry* entry) {
    woodId_ = woodId;
    // The ids are stored first because the setup methods below read them from the members.
    funglingId_ = entry->fungling_id();
    layout_ = AnimationSpriteNode::createOrEmpty(BaseScene::chooseLayoutFile(LibraryDetailPath));
    // The plain program lets the carousel darken the pages at the sides.
    layout_->setShader(ShaderUtils::ShaderType::Normal);
    addChild(layout_);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    // The lookup is dereferenced unchecked, so the entry must name a kind that the game data
    // holds.
    const FunglingEntry& kind = *GameDataManager::getInstance().findFungling(funglingId_);
    LibraryDetailUtils::setupId(layout_, FontSize, MiddleLeft, woodId, entry->number());
    LibraryDetailUtils::setupName(layout_, FontSize, Middle, woodId, *entry);
    // A kind not yet opened on this log's plant is drawn as a silhouette.
    showPicture(layout_, woodId, funglingId_, !isOpened(woodId, *entry));
    refreshNewMark();
    setupMedal();
    setupFigures(kind);
    setupRarity(layout_, kind);
    setupDescription(kind);

    uiTable_ = UiTable::create();
    uiTable_->registerUi(layout_, true);
    return true;
}

void LibraryDetail::refreshNewMark() {
    LibraryDetailUtils::setupNew(layout_, woodId_, funglingId_);
}

void LibraryDetail::setupMedal() {
    // The search stops at the first flag set, so a kind with both silver and copper shows silver.
    // The layout is drawn with the copper cell, which is why that one is always the cell replaced;
    // without a medal the part is hidden.
    for (const auto& [medal, cell] : MedalCells) {
        if (recordOf(funglingId_).isFlagSet(medal)) {
            layout_->remapCell(CopperMedalCell, cell);
            return;
        }
    }
    showPart(layout_, "medal", false);
}

void LibraryDetail::setupFigures(const FunglingEntry& kind) {
    constexpr LibraryCommon::TextStyle Style{FontSize, Color3::Black};
    const std::uint32_t harvests = recordOf(funglingId_).getNumberOfHarvests();
    writeText(layout_, "null_getnum_pos", StringTableData::getString("NUM_FUNGLING_STRING", harvests), Style);
    writeText(layout_, "null_fp_pos", StringTableData::getString("FP_STRING", kind.fp()), Style);
}

void LibraryDetail::setupDescription(const FunglingEntry& kind) {
    std::istringstream lines(getDescription(kind, getPlantId(woodId_)));
    std::string line;
    // Each line of the text goes to its own placeholder, counted from 1. Lines after the fourth
    // are dropped, and with fewer lines, or an empty description, the remaining placeholders are
    // not written.
    for (int number = 1; number <= MaxDescriptionLines && std::getline(lines, line); ++number) {
        writeText(layout_, fmt::format("null_text_pos{}", number), line, {FontSize, Color3::White, MiddleLeft});
    }
}

void LibraryDetail::tryToFadeInDescription2IfNeeded() {
    if (FunglingHarvestState& record = recordOf(funglingId_); record.isFlagSet(Flag::CopperMedal)) {
        record.setFlag(Flag::SecondDescriptionRevealed);
    }
}

void LibraryDetail::close() {
    // Only starts the animation; the node stays attached to its parent.
    layout_->setAnimation("leave");
}
