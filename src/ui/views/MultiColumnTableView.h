#pragma once

#include "ui/views/ModTableView.h"

/// A table whose equal cells form a grid. The "columns" lie across the scrolling axis: side by side in a vertical
/// grid, one above another in a horizontal one.
class MultiColumnTableView : public ModTableView {
public:
    /// Of one column.
    static MultiColumnTableView* create(ModTableViewDataSource* dataSource, engine::Size viewSize,
                                        engine::Node* container = nullptr);

    /// The cells move at the next reload or change of the view size.
    void setColCount(unsigned count);
    /// Across the scrolling axis the view is always exactly as large as the columns.
    void setViewSize(engine::Size size) override;

protected:
    engine::Size measureCells() override;
    long indexFromOffset(engine::Vec2 offset) override;
    engine::Vec2 offsetFromIndex(long index) override;

private:
    engine::Size getCellSize() { return dataSource_->cellSizeForTable(this); }
    /// The size of one cell times the number of columns.
    engine::Size getColumnsSize() { return getCellSize() * static_cast<float>(colCount_); }
    /// One column's share of the content.
    engine::Size getSlotSize() const { return getContentSize() / static_cast<float>(colCount_); }

    long colCount_ = 1;
};
