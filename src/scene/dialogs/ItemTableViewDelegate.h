#pragma once

#include <string>
#include <vector>

#include "scene/dialogs/ItemDialogUtils.h"
#include "ui/views/ModTableView.h"

class AnimationSpriteNode;
class ItemDialog;

/// Fills one tab of the shop with a cell for each item, and starts the flow that a tap on a cell calls for.
class ItemTableViewDelegate : public ModTableViewDelegate, public ModTableViewDataSource {
public:
    /// The dialog owns this object.
    ItemTableViewDelegate(ItemDialog& dialog, int tab, std::string cellAnimPath);

    /// Reload the table afterwards.
    void refreshList() { fillItemIds(); }
    /// 0 for an item that is not listed.
    long getIndexOf(std::uint32_t itemId) const;

    long numberOfCellsInTableView(ModTableView*) override { return std::ssize(itemIds_); }
    engine::Size cellSizeForTable(ModTableView*) override { return cellSize_; }
    engine::TableViewCell* tableCellAtIndex(ModTableView* table, long index) override;
    void tableCellTouched(ModTableView* table, engine::TableViewCell* cell) override;

private:
    void fillItemIds();
    AnimationSpriteNode* getCellNode(engine::TableViewCell* cell) const;
    void setupCell(engine::TableViewCell* cell, long index) const;
    void setupCellsInSight(ModTableView* table) const;
    void processTap(ModTableView* table, long index);

    ItemDialog& dialog_;
    int tab_;
    std::string cellAnimPath_;
    engine::Size cellSize_;
    std::vector<std::uint32_t> itemIds_;
};
