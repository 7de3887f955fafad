/*
 * Shows a log's kinds as a sideways scrolling table of two rows inside a book layout, with a
 * footer about the log and counts of its medals. init() builds these in a fixed order: the layouts
 * are scaled to the screen before the footer is placed and the table measured. Both layouts are
 * kept in layouts_, so that an animation can be started on them and the blinds together and waited
 * for as a whole. As the tutor "FunglingList", the dialog can also point a finger at an entry or
 * at the close button.
 */
#include "library/encyclopedia/LibraryFunglingListDialog.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "library/encyclopedia/DaiZukanCell.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "ui/dialogs/Finger.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;
using namespace LibraryCommon;
using GameEnums::MedalType;

namespace {

constexpr const char* DialogAnimPath = "gr/anim/library/lib_book.bin";
constexpr const char* FooterAnimPath = "gr/anim/library/lib_book_bottom.bin";
constexpr const char* CellAnimPath = "gr/anim/library/fungling_thumb.bin";

constexpr std::uint32_t OriginalTrimCell = 0x3a43979c;
constexpr std::uint32_t SeasonalTrimCell = 0x3a43979f;

struct FooterFontSizes {
    float foundCount;
    float libraryCode;
};
constexpr FooterFontSizes PortraitFonts{26, 18};
constexpr FooterFontSizes LandscapeFonts{22, 16};
constexpr float InfoFontSize = 28;

constexpr std::pair<MedalType, const char*> MedalCountParts[] = {
    {MedalType::Copper, "null_coppar_num"}, {MedalType::Silver, "null_silver_num"}, {MedalType::Gold, "null_gold_num"}};

// Shared by the table's layout, the column count and the finger offsets, which need one element
// for each row.
constexpr unsigned RowCount = 2;

enum Spot { EntrySpot = 0, CloseButtonSpot = 1 };
constexpr Vec2 FingerOffsetsByRow[RowCount] = {{0, -40}, {0, 60}};
constexpr Vec2 CloseFingerOffset{26, 0};
constexpr int FingerZOrder = 1000;

}  // namespace

bool LibraryFunglingListDialog::init(Mode mode, std::uint32_t woodId, CloseCallback onClose) {
    if (!DialogBase::init(std::move(onClose), Background::Dimmed)) {
        return false;
    }
    // Stored before the setup methods run, since they read the log from the member.
    woodId_ = woodId;
    AnimationSpriteNode* book = addLayout(BaseScene::chooseLayoutFile(DialogAnimPath));
    AnimationSpriteNode* footer = addLayout(BaseScene::chooseLayoutFile(FooterAnimPath));
    // Must come before setupFooter(), which converts a screen position into the contents node's
    // space and so depends on its final scale.
    fitToScreen(*book, *footer);
    setupFooter(footer);
    blinds_.attachTo(*getContentsNode());
    setupInfo(book);
    setupTable(book, mode);
    ScriptManager::getInstance().registerTutor("FunglingList", this);
    return true;
}

AnimationSpriteNode* LibraryFunglingListDialog::addLayout(const std::string& path) {
    AnimationSpriteNode* layout = layouts_.emplace_back(AnimationSpriteNode::createOrEmpty(path));
    getContentsNode()->addChild(layout);
    return layout;
}

void LibraryFunglingListDialog::fitToScreen(const AnimationSpriteNode& book, const AnimationSpriteNode& footer) {
    const BaseScene* scene = BaseScene::getRunning();
    if (!scene) {
        return;
    }
    // The book's size leaves out the album's strip, which spans the screen, and its backdrop.
    const Rect box = book.getRelativeRect();
    // The farthest distance from the contents' origin, upwards to the book's top or downwards past
    // its bottom edge by the footer's height. With a top of 420, a bottom of -380 and a footer 100
    // high, that is max(420, 480) = 480.
    const float reach = std::max(box.top(), footer.getSize().height - box.y);
    const float half = scene->getScreenRectWithMargin().height / 2;
    // Half the screen is the limit because the reach is measured from the middle to one side. A
    // reach of 480 against a half of 360 gives scale 0.75; contents that already fit keep their
    // scale.
    if (Node& contents = *getContentsNode(); reach * contents.getScale() > half) {
        contents.setScale(half / reach);
    }
}

void LibraryFunglingListDialog::setupFooter(AnimationSpriteNode* footer) {
    getUiTable()->registerUi(footer, true);

    const FooterFontSizes fonts = BaseScene::isLandscape() ? LandscapeFonts : PortraitFonts;
    DaiZukanCell::setupBanner(footer, woodId_);
    // For an original log the cell is mapped to itself, which leaves the trim as drawn.
    footer->remapCell(OriginalTrimCell, isSeasonal(woodId_) ? SeasonalTrimCell : OriginalTrimCell);
    DaiZukanCell::setupHarvestingInfo(footer, woodId_, fonts.foundCount);
    DaiZukanCell::setupLibCode(footer, woodId_, fonts.libraryCode);

    if (const BaseScene* scene = BaseScene::getRunning()) {
        const Vec2 bottom = scene->getScreenPosWithMargin(BaseScene::ScreenPos::BottomCenter);
        // The position of "null_bottom" serves as an offset from the bottom centre of the screen's
        // margin. The sum is in screen space and is converted because the footer is a child of the
        // scaled contents node.
        footer->setPosition(getContentsNode()->convertToNodeSpace(bottom + footer->part("null_bottom")->getPosition()));
    }
}

void LibraryFunglingListDialog::setupInfo(AnimationSpriteNode* book) {
    // The result is used unchecked, so the dialog must be opened with the id of an existing log.
    const auto* wood = GameDataManager::getInstance().findItem(GameEnums::ItemType::Wood, woodId_);
    writeText(book, "info_woodname", LocalizeManager::getInstance().getLocalizedString(wood->name()), {InfoFontSize});
    for (const auto& [medal, partName] : MedalCountParts) {
        const std::uint32_t count = Inventory::getInstance().getNumberOfSpecificMedals(medal, woodId_);
        writeText(book, partName, std::to_string(count), {InfoFontSize, Color3::Black, MiddleLeft});
    }
}

void LibraryFunglingListDialog::setupTable(AnimationSpriteNode* book, Mode mode) {
    Vec2 bottomLeft = book->part("null_contents_bottom_left")->getPosition();
    Vec2 topRight = book->part("null_contents_top_right")->getPosition();
    if (BaseScene::getRunning()) {
        // With a scene running, the sides come from the screen's safe area, so the table spans its
        // width whatever the book's own; the height still comes from the layout's two
        // placeholders.
        bottomLeft.x = book->convertToNodeSpace(BaseScene::getFullScreenCenterSafeLeft()).x;
        topRight.x = book->convertToNodeSpace(BaseScene::getFullScreenCenterSafeRight()).x;
    }
    Vec2 extent = topRight - bottomLeft;
    // The delegate has to exist before the lines below, which ask it for the entry count and cell
    // size and let it create the table.
    delegate_.emplace(*this, mode, woodId_, BaseScene::chooseLayoutFile(CellAnimPath));
    // Columns that leave room over stand in the middle, under the header, rather than at the left edge.
    const long columns = (delegate_->getEntryCount() + RowCount - 1) / RowCount;
    // With 4 columns of 150 in an extent of 960, the cells take 600, the left edge moves by (960 -
    // 600) / 2 = 180 and the table becomes 600 wide. When the cells fill the extent or more, the
    // table keeps the full width and scrolls.
    if (const float cellsWidth = delegate_->getCellSize().width * static_cast<float>(columns); cellsWidth < extent.x) {
        bottomLeft.x += (extent.x - cellsWidth) / 2;
        extent.x = cellsWidth;
    }
    table_ = delegate_->createTable({extent.x, extent.y}, ModScrollView::Direction::Horizontal, RowCount);
    table_->setPosition(bottomLeft);
    // Cells may be drawn beyond the table's rectangle.
    table_->setClippingToBounds(false);
    book->part("null_contents")->addChild(table_);
}

void LibraryFunglingListDialog::entered() {
    if (Inventory::getInstance().getSystemFlag(SystemFlag::FunglingListTutorialPending)) {
        MessageDialogFactory::show("TUTORIAL_MESSAGE_03_01", [](int) {
            // The flag is cleared in the message's callback, not when the message is shown, so it
            // stays pending until then.
            Inventory::getInstance().setSystemFlag(SystemFlag::FunglingListTutorialPending, false);
        });
    }
}

bool LibraryFunglingListDialog::showFinger(Finger* finger, const std::vector<int>& params) {
    finger->setVisible(isWaiting());
    switch (spotOf(params)) {
        case CloseButtonSpot: return pointAtWidget(*finger, CancelButtonName, CloseFingerOffset);
        case EntrySpot:
            // An entry needs three parameters: params[1] must be this dialog's log and params[2]
            // is the entry's number. The size is tested first so that neither is read from a
            // shorter list.
            return params.size() > 2 && params[1] == static_cast<int>(woodId_) && pointAtEntry(finger, params[2]);
        default: return false;
    }
}

bool LibraryFunglingListDialog::pointAtEntry(Finger* finger, int entryNumber) {
    // Entry numbers start at 1 and cell indexes at 0.
    const int index = entryNumber - 1;
    // No cell at that index means there is nothing to point at, and the caller gets false.
    const TableViewCell* cell = table_->cellAtIndex(index);
    if (!cell) {
        return false;
    }
    // The cell's position is relative to its parent, so that parent is passed along with it. Cells
    // fill the two rows in turn, so the index modulo 2 is the row: entry 4 has index 3, row 1, and
    // takes the offset {0, 60}.
    finger->pointAt(*cell->getParent(), cell->getPosition() + delegate_->getCellSize().center(),
                    FingerOffsetsByRow[index % RowCount]);
    finger->setLocalZOrder(FingerZOrder);
    return true;
}

void LibraryFunglingListDialog::playAll(const char* animation) {
    // Layouts and blinds get the same animation name, so each of them has to know it.
    for (AnimationSpriteNode* layout : layouts_) {
        layout->setAnimation(animation);
    }
    blinds_.play(animation);
}

bool LibraryFunglingListDialog::isAnyPlaying() const {
    // One part still moving is enough, so this turns false only when the blinds and both layouts
    // have stopped.
    return blinds_.isPlaying() ||
           std::ranges::any_of(layouts_, [](const AnimationSpriteNode* layout) { return layout->isPlaying(); });
}
