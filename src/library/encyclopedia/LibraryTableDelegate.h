#pragma once

#include <string>

#include "animation/AnimationSpriteNode.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/views/MultiColumnTableView.h"

/// Feeds a grid whose cells each hold one Item, which is refilled when its cell is reused and has a touch() for a tap.
template <class Item>
class LibraryTableDelegate : public ModTableViewDelegate, public ModTableViewDataSource {
public:
    /// The table must not be used after this delegate is gone.
    MultiColumnTableView* createTable(engine::Size viewSize, ModScrollView::Direction direction, unsigned columns) {
        MultiColumnTableView* table = MultiColumnTableView::create(this, viewSize);
        table->setDirection(direction);
        table->setVerticalFillOrder(ModTableView::VerticalFillOrder::TopDown);
        table->setDelegate(this);
        table->setColCount(columns);
        table->reloadData();
        return table;
    }

    engine::Size getCellSize() const { return cellSize_; }
    engine::Size cellSizeForTable(ModTableView*) override { return cellSize_; }

    engine::TableViewCell* tableCellAtIndex(ModTableView* table, long index) override {
        engine::TableViewCell* cell = table->dequeueOrCreateCell();
        if (Item* used = itemOf(*cell)) {
            refillItem(*used, index);
        } else {
            Item* item = createItem(index);
            item->setPosition(cellSize_.center());
            cell->addChild(item, 0, ModTableView::CellContentTag);
        }
        return cell;
    }

    void tableCellTouched(ModTableView*, engine::TableViewCell* cell) override {
        if (!dialog_.isCloseRequested()) {
            itemOf(*cell)->touch();
        }
    }

protected:
    /// A cell is as large as the layout in `cellFile`.
    LibraryTableDelegate(const DialogBase& dialog, const std::string& cellFile)
        : cellFile_(cellFile), dialog_(dialog), cellSize_(AnimationSpriteNode::createOrEmpty(cellFile)->getSize()) {}

    virtual Item* createItem(long index) = 0;
    virtual void refillItem(Item& item, long index) = 0;

    const std::string cellFile_;

private:
    static Item* itemOf(const engine::Node& cell) {
        return static_cast<Item*>(cell.getChildByTag(ModTableView::CellContentTag));
    }

    const DialogBase& dialog_;
    const engine::Size cellSize_;
};
