#pragma once

#include <deque>
#include <map>

#include "engine/scene/TableViewCell.h"
#include "ui/views/ModScrollView.h"

class ModTableView;

/// What a table asks of its owner: how many cells, their size, and each cell's content.
class ModTableViewDataSource {
public:
    virtual ~ModTableViewDataSource() = default;

    virtual engine::Size tableCellSizeForIndex(ModTableView* table, long) { return cellSizeForTable(table); }
    virtual engine::Size cellSizeForTable(ModTableView* table) = 0;
    /// A cell filled for the index, normally from ModTableView::dequeueOrCreateCell().
    virtual engine::TableViewCell* tableCellAtIndex(ModTableView* table, long index) = 0;
    virtual long numberOfCellsInTableView(ModTableView* table) = 0;
};

/// What a table tells its owner about scrolling and about the finger on its cells.
class ModTableViewDelegate : public ModScrollViewDelegate {
public:
    virtual void tableCellTouched(ModTableView* table, engine::TableViewCell* cell) = 0;
    virtual void tableCellHighlight(ModTableView*, engine::TableViewCell*) {}
    virtual void tableCellUnhighlight(ModTableView*, engine::TableViewCell*) {}
    virtual void tableCellWillRecycle(ModTableView*, engine::TableViewCell*) {}
};

/// A scrolling list of which only the cells in sight exist; one that scrolls out is handed back for another index.
/// It is vertical and bottom-up at first. A cell's origin is its bottom-left corner.
class ModTableView : public ModScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    /// The tag of the node that a data source hangs in a cell and finds again when the cell is reused.
    static constexpr int CellContentTag = 1150;

    /// The data source is not owned, and is asked for cells at once.
    static ModTableView* create(ModTableViewDataSource* dataSource, engine::Size viewSize,
                                engine::Node* container = nullptr);
    bool init(ModTableViewDataSource* dataSource, engine::Size viewSize, engine::Node* container);

    /// Not owned; may be null.
    void setDelegate(ModTableViewDelegate* delegate) { tableDelegate_ = delegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    /// A new size reloads.
    void setViewSize(engine::Size size) override;

    /// Asks for every cell anew and shows the start of the list.
    void reloadData();
    void updateCellAtIndex(long index);
    /// Null for an index that is out of sight.
    engine::TableViewCell* cellAtIndex(long index) const;
    /// The cell that has been free the longest, with the children it had; null when none is free.
    engine::TableViewCell* dequeueCell();
    /// A free cell, or else a new and empty one.
    engine::TableViewCell* dequeueOrCreateCell();

    void onEnter() override;

protected:
    bool onTouchBegan(const engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void didScroll() override;

    /// Works out where the cells lie, and gives the size of them all.
    virtual engine::Size measureCells();
    /// Offsets are measured from the corner at which the list begins. The index may be out of range.
    virtual long indexFromOffset(engine::Vec2 offset);
    virtual engine::Vec2 offsetFromIndex(long index);

    void updateContentSize();
    long getCellCount() { return dataSource_->numberOfCellsInTableView(this); }
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    /// The view's size in the container's space.
    engine::Size getWindowSize() const;

    ModTableViewDataSource* dataSource_ = nullptr;

private:
    /// Of a point in the container; the invalid index beyond the last cell.
    long indexAt(engine::Vec2 point);
    engine::Vec2 positionOfCell(long index);
    void showStart();
    void recycle(long index);
    engine::RefPtr<engine::TableViewCell> releaseTouchedCell();

    ModTableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BottomUp;
    std::vector<float> cellEnds_;  ///< along the scrolling axis
    std::map<long, engine::RefPtr<engine::TableViewCell>> cellsInUse_;
    std::deque<engine::RefPtr<engine::TableViewCell>> freeCells_;
    engine::RefPtr<engine::TableViewCell> touchedCell_;  ///< under a finger that may still become a tap
};
