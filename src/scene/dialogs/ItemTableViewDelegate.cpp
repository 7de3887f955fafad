/*
 * Turns the game's item list into the rows of one shop tab and answers taps on them. The ids that
 * pass the filter are kept in order, and a row's index is its position among them, so a table must
 * be reloaded once the ids are filled anew. Filling a cell reads the item's present state from the
 * Inventory, which lets one routine serve new cells, reused cells and refreshes. A tap confirms
 * the item, refills its cell and, unless the item's state forbids it, starts a flow whose callback
 * brings the rows up to date.
 */
#include "scene/dialogs/ItemTableViewDelegate.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/Sprite.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/TexturePathUtils.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "rules/inventory/Inventory.h"
#include "scene/dialogs/ItemDialog.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

using namespace engine;
using GameEnums::ItemType;

namespace {

constexpr float FontSize = 28;
/// The parameter of an item that is listed only while the player holds one.
constexpr float HeldOnly = 1;
/// A cell's animations must not show or hide these.
constexpr std::array FrozenParts = {"sold_out",    "used",         "lock_mark", "lock_medal",
                                    "null_medals", "null_textbox", "required",  "new_anime"};

const ItemState& getState(std::uint32_t itemId) {
    return Inventory::getInstance().getItemState(ItemType::Item, itemId);
}

// Needs an id that has a param, as the result of findItemParam() is used unchecked. Ids taken from
// itemIds_ meet this, because isListed() drops entries without one.
bool isDeveloped(std::uint32_t itemId) {
    return GameDataManager::getInstance().findItemParam(itemId)->type() == GameData::ItemParam::Type::Develop;
}

// An entry must be marked as listed, have a param of this tab's category and not be of type
// Hidden. One whose parameter is 1 must also be held: it is left out at quantity 0 and appears
// from quantity 1 on.
bool isListed(const GameData::ItemList::ItemEntry& entry, int tab) {
    const auto* param = GameDataManager::getInstance().findItemParam(entry.id());
    if (!entry.listed() || !param || param->category() != tab || param->type() == GameData::ItemParam::Type::Hidden) {
        return false;
    }
    return entry.parameter() != HeldOnly || getState(entry.id()).getQuantity() != 0;
}

// Ownership comes first, so an owned item never shows a price. Otherwise a price of 500 gives the
// REQUIRED_FP text with 500, while 10,000,000 is above HighestPrice and gives the not-for-sale
// text, or an empty one if the item is developed.
std::string getPriceText(std::uint32_t itemId) {
    if (getState(itemId).isOwned()) {
        return StringTableData::getString("OWNED");
    }
    const std::uint32_t price = GameDataManager::getInstance().findItem(ItemType::Item, itemId)->price();
    if (price <= ItemDialogUtils::HighestPrice) {
        return StringTableData::getString("REQUIRED_FP", price);
    }
    return isDeveloped(itemId) ? std::string() : StringTableData::getString("NOT_FOR_SALE_DISP", price);
}

void setText(AnimationSpriteNode* node, std::string_view partName, const std::string& text) {
    LabelUtils::addLabelToNullNode(node, partName, text, FontSize, Color3::White, {0.5f, 0.5f}, TextHAlignment::Left,
                                   true);
}

void setPartVisible(AnimationSpriteNode* node, const std::string& partName, bool visible) {
    AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(node, partName)->setVisible(visible);
}

void showIcon(AnimationSpriteNode* node, std::uint32_t itemId) {
    Node* holder = node->part("null_icon");
    // The cell may have shown another item before; without this the new icon would be stacked on
    // the old one.
    holder->removeAllChildren();
    holder->addChild(Sprite::create(TexturePathUtils::getItemIconPath(ItemType::Item, itemId)));
}

void showLock(AnimationSpriteNode* node, std::uint32_t itemId) {
    const bool locked = getState(itemId).isLocked();
    setPartVisible(node, "lock", locked);
    // An unlocked item leaves the old text in place, which does no harm because the part around it
    // has just been hidden.
    if (locked) {
        LabelUtils::addLabelToTextBox(node->part<AnimationSpriteNode>("lock"), "null_textbox",
                                      GameDataManager::getInstance().getItemUnlockString(ItemType::Item, itemId),
                                      FontSize, Color3::White, TextHAlignment::Center, TextVAlignment::Center);
    }
}

void showQuantity(AnimationSpriteNode* node, std::uint32_t itemId) {
    // A developed item counts as 0 here, so neither the number nor its backing is shown, whatever
    // quantity the Inventory has.
    const std::uint32_t quantity = isDeveloped(itemId) ? 0 : getState(itemId).getQuantity();
    setPartVisible(node, "item_num", quantity != 0);
    setPartVisible(node, "null_item_num", quantity != 0);
    if (quantity != 0) {
        setText(node, "null_item_num", std::to_string(quantity));
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so cellAnimPath_ already holds the
// path when cellSize_ is measured. The measurement must read the member, as the parameter has been
// moved from by then. The node that is created for it serves no other purpose.
ItemTableViewDelegate::ItemTableViewDelegate(ItemDialog& dialog, int tab, std::string cellAnimPath)
    : dialog_(dialog),
      tab_(tab),
      cellAnimPath_(std::move(cellAnimPath)),
      cellSize_(AnimationSpriteNode::createOrEmpty(cellAnimPath_)->getSize()) {
    fillItemIds();
}

void ItemTableViewDelegate::fillItemIds() {
    itemIds_.clear();
    for (const auto* entry : GameDataManager::getInstance().getSortedItemList(ItemType::Item)) {
        if (isListed(*entry, tab_)) {
            itemIds_.push_back(entry->id());
        }
    }
}

// As 0 is also the index of the first row, a caller cannot tell an unlisted item from the first
// one by the result.
long ItemTableViewDelegate::getIndexOf(std::uint32_t itemId) const {
    const auto found = std::ranges::find(itemIds_, itemId);
    return found == itemIds_.end() ? 0 : found - itemIds_.begin();
}

TableViewCell* ItemTableViewDelegate::tableCellAtIndex(ModTableView* table, long index) {
    TableViewCell* cell = table->dequeueOrCreateCell();
    setupCell(cell, index);
    return cell;
}

AnimationSpriteNode* ItemTableViewDelegate::getCellNode(TableViewCell* cell) const {
    // A reused cell already carries its content node under this tag, so the node is built and its
    // parts are frozen once per cell. What differs between items belongs in setupCell().
    if (auto* node = dynamic_cast<AnimationSpriteNode*>(cell->getChildByTag(ModTableView::CellContentTag))) {
        return node;
    }
    auto* node = AnimationSpriteNode::createOrEmpty(cellAnimPath_, "off");
    node->setTag(ModTableView::CellContentTag);
    node->setPosition(cellSize_.center());
    for (const char* name : FrozenParts) {
        node->disableUpdating(name, AnimationSpriteNode::DirtyFlag::Visible);
    }
    // Setting this once is enough: the loop above has taken the part's visibility away from the
    // animations, and setupCell() leaves it alone.
    setPartVisible(node, "used", false);
    cell->setCascadeOpacityEnabled(true);
    cell->addChild(node);
    return node;
}

// Every part that depends on the item has to be set both ways, shown and hidden, because a reused
// cell still looks like its last item. `index` must be within itemIds_, or at() throws.
void ItemTableViewDelegate::setupCell(TableViewCell* cell, long index) const {
    AnimationSpriteNode* node = getCellNode(cell);
    const std::uint32_t itemId = itemIds_.at(index);
    showIcon(node, itemId);
    setPartVisible(node, "new_anime", getState(itemId).isNotified());
    showLock(node, itemId);
    setText(node, "null_fp", getPriceText(itemId));
    setText(node, "null_name", GameDataManager::getInstance().getItemName(ItemType::Item, itemId));
    showQuantity(node, itemId);
}

void ItemTableViewDelegate::setupCellsInSight(ModTableView* table) const {
    for (long index = 0; index < std::ssize(itemIds_); ++index) {
        // Rows without a cell are passed over; they get their content from tableCellAtIndex() when
        // the table asks for them.
        if (TableViewCell* cell = table->cellAtIndex(index)) {
            setupCell(cell, index);
        }
    }
}

void ItemTableViewDelegate::tableCellTouched(ModTableView* table, TableViewCell* cell) {
    if (dialog_.isCloseRequested()) {
        return;
    }
    const long index = cell->getIndex();
    const std::uint32_t itemId = itemIds_.at(index);
    getCellNode(cell)->setAnimation("on");
    Inventory::getInstance().confirm(ItemType::Item, itemId);
    // Has to follow confirm(), so that the mark for new items shows the state which confirm() has
    // left.
    setupCell(cell, index);
    // Any other state, such as locked, ends here: the tap has confirmed the item and played the
    // animation, but no dialog opens.
    if (getState(itemId).isNormal() || getState(itemId).isOwned()) {
        processTap(table, index);
    }
}

// The dialog owns the table as well as this object, so guarding it guards all three.
void ItemTableViewDelegate::processTap(ModTableView* table, long index) {
    const std::uint32_t itemId = itemIds_.at(index);
    if (!isDeveloped(itemId)) {
        // The ids are collected anew and not just the cell redrawn, since an item that is listed
        // only while held drops out when its last piece is used.
        ItemDialogUtils::showUseItemDialog(dialog_.getLogs(), itemId, guarded(&dialog_, [this, index] {
                                               dialog_.refreshList(tab_);
                                               dialog_.updateCell(tab_, index);
                                           }));
    } else if (getState(itemId).isOwned()) {
        ItemDialogUtils::showSimpleNameAndDescDialog(itemId, {});
    } else {
        ItemDialogUtils::showDevelopItemDialog(itemId,
                                               guarded(&dialog_, [this, table](bool) { setupCellsInSight(table); }));
    }
}
