/*
 * Takes a snapshot of the log ids for one plant and serves it to a table as rows. The table asks
 * for cells by index, and each cell either gets a new row or has its existing row switched to
 * another log. Taps travel back the same way, from cell to row.
 */
#include "scene/dialogs/EquipmentListTableViewDelegate.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "scene/dialogs/EquipmentListCell.h"
#include "ui/dialogs/ElasticDialog.h"

using namespace engine;
using GameEnums::ItemType;

namespace {

// Null for a cell that holds no row yet, which is how tableCellAtIndex tells a fresh cell from a
// recycled one.
EquipmentListCell* findRow(const TableViewCell& cell) {
    return dynamic_cast<EquipmentListCell*>(cell.getChildByTag(ModTableView::CellContentTag));
}

}  // namespace

std::vector<std::uint32_t> EquipmentListTableViewDelegate::getWoodIds(GameEnums::PlantType plant) {
    std::vector<std::uint32_t> ids = Inventory::getInstance().getSortedOpenedItemIds(ItemType::Wood);
    std::erase_if(ids, [plant](std::uint32_t id) {
        return GameDataManager::getInstance().getPlantIdForEquipment(ItemType::Wood, id) != static_cast<int>(plant);
    });
    return ids;
}

// cellSize_ is read through the member cellAnimPath_, because the parameter has been moved from by
// then. This relies on cellAnimPath_ being declared before cellSize_. woodIds_ is filled here and
// not refreshed later.
EquipmentListTableViewDelegate::EquipmentListTableViewDelegate(const DialogBase& dialog, GameEnums::PlantType plant,
                                                               std::shared_ptr<PlantLogic> log,
                                                               std::string cellAnimPath)
    : dialog_(dialog),
      log_(std::move(log)),
      cellAnimPath_(std::move(cellAnimPath)),
      cellSize_(AnimationSpriteNode::createOrEmpty(cellAnimPath_)->getSize()),
      woodIds_(getWoodIds(plant)) {}

MultiColumnTableView* EquipmentListTableViewDelegate::createTable() {
    // The same object serves as both delegate and data source, so it must live as long as the
    // table calls it.
    return ElasticDialog::createList(this, this);
}

long EquipmentListTableViewDelegate::getIndexOf(std::uint32_t woodId) const {
    const auto found = std::ranges::find(woodIds_, woodId);
    // For ids 4, 7 and 9, log 9 gives 2, while log 5 gives 0, the same answer as log 4.
    return found == woodIds_.end() ? 0 : found - woodIds_.begin();
}

TableViewCell* EquipmentListTableViewDelegate::tableCellAtIndex(ModTableView* table, long index) {
    TableViewCell* cell = table->dequeueOrCreateCell();
    if (EquipmentListCell* row = findRow(*cell)) {
        row->setNewWoodId(woodIds_.at(index));
    } else {
        cell->setCascadeOpacityEnabled(true);
        cell->addChild(createCell(woodIds_.at(index)));
    }
    return cell;
}

Node* EquipmentListTableViewDelegate::createCell(std::uint32_t woodId) const {
    EquipmentListCell* row = EquipmentListCell::create(woodId, log_, cellAnimPath_);
    row->setPosition(cellSize_.center());
    // findRow looks for this tag. Without it a recycled cell would seem empty and get a second row
    // on top of the first.
    row->setTag(ModTableView::CellContentTag);
    return row;
}

void EquipmentListTableViewDelegate::tableCellTouched(ModTableView*, TableViewCell* cell) {
    // Once closing has been requested a tap must not open another dialog or start a purchase.
    if (EquipmentListCell* row = findRow(*cell); row && !dialog_.isCloseRequested()) {
        row->touch();
    }
}
