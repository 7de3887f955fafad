/*
 * Fills one row layout with a log's banner, code, level, harvest count and remaining medals, and
 * opens that log's list when touched. A row can be given another log through setNewWoodId, which
 * rewrites every part, so no step may rely on what the row showed before. After that only the new
 * mark follows the game's state, by polling.
 */
#include "library/encyclopedia/DaiZukanCell.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/StringTableData.h"
#include "library/encyclopedia/LibraryFunglingListDialog.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/views/DigitRow.h"

using namespace LibraryCommon;

namespace {

constexpr std::uint32_t OriginalBannerCell = 0xf4d26cdb;
constexpr std::uint32_t SeasonalBannerCell = 0xf4d26cd8;
constexpr float CodeFontSize = 18;
constexpr float CountFontSize = 26;

}  // namespace

void DaiZukanCell::setupBanner(AnimationSpriteNode* layout, std::uint32_t woodId) {
    // The cell is remapped for an ordinary log too, to itself, which undoes the seasonal banner
    // left by the row's previous log.
    layout->remapCell(OriginalBannerCell, isSeasonal(woodId) ? SeasonalBannerCell : OriginalBannerCell);
    showWoodTitle(layout, woodId);
}

void DaiZukanCell::setupLibCode(AnimationSpriteNode* layout, std::uint32_t woodId, float fontSize) {
    const auto* code = GameDataManager::getInstance().getWoodParam(woodId).library_code();
    writeText(layout, "null_sbn", flatbuffers::GetString(code), {fontSize});
}

void DaiZukanCell::setupHarvestingInfo(AnimationSpriteNode* layout, std::uint32_t woodId, float fontSize) {
    const std::uint32_t found = Inventory::getInstance().getNumberOfHarvestedFunglingKindForWood(woodId);
    const std::uint32_t kinds = Inventory::getInstance().getNumberOfFunglingKindForWood(woodId);
    writeText(layout, "null_libcomp", fmt::format("{}/{}", found, kinds), {fontSize});
    // With 3 of 12 kinds the text is "3/12" and the mark is hidden; at "12/12" it appears.
    showPart(layout, "comp_mark", found == kinds);
}

bool DaiZukanCell::init(Mode mode, std::uint32_t woodId, const std::string& cellFile) {
    mode_ = mode;
    // The layout is loaded once, and later logs reuse it.
    row_ = AnimationSpriteNode::createOrEmpty(cellFile);
    addChild(row_);
    setCascadeOpacityEnabled(true);
    setNewWoodId(woodId);
    return true;
}

void DaiZukanCell::setNewWoodId(std::uint32_t woodId) {
    // Stored first because the new mark, the level and the medals read the member, while the
    // shared static helpers take the id as an argument.
    woodId_ = woodId;
    setupBanner(row_, woodId);
    setupNewMark();
    setupLibCode(row_, woodId, CodeFontSize);
    setupLevel();
    setupHarvestingInfo(row_, woodId, CountFontSize);
    setupMedalsLeft();
}

void DaiZukanCell::setupNewMark() {
    showPart(row_, "notification", FunglingNewFlagManager::getInstance().isFunglingNewFlagForWoodOn(woodId_));
}

// The digits hang under "lv".
void DaiZukanCell::setupLevel() {
    const auto* wood = GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId_);
    // An id without a wood item, or one that is not listed, hides the level. The grade is still
    // written to the digits, which are hidden along with "lv".
    showPart(row_, "lv", wood && wood->listed());
    DigitRow(row_, "digit_lv_{}").show(Inventory::getInstance().getGrade(woodId_));
}

void DaiZukanCell::setupMedalsLeft() {
    Inventory& inventory = Inventory::getInstance();
    // A maximum of 30 with 12 medals held leaves 18. The subtraction is unsigned, so the number
    // held must not exceed the maximum.
    const std::uint32_t left = inventory.getMaxNumberOfTotalMedalsForWood(woodId_) -
                               inventory.getNumberOfSpecificMedals(GameEnums::MedalType::All, woodId_);
    writeText(row_, "null_medalcomp", StringTableData::getString("LEFT_MEDALS", left), {CountFontSize});
}

void DaiZukanCell::touch() {
    row_->setAnimation("on");
    // The list gets the row's own mode, so a choice of favourite started in the index carries on
    // there.
    DialogUtils::showAsModal(LibraryFunglingListDialog::create(mode_, woodId_));
}

void DaiZukanCell::onEnter() {
    Node::onEnter();
    // Without this the engine would not call update, and the new mark would stay as setNewWoodId
    // left it.
    scheduleUpdate();
}

void DaiZukanCell::update(float) {
    // The flag can change while the row is on screen, and nothing here notifies the row, so it is
    // read again each frame.
    setupNewMark();
}
