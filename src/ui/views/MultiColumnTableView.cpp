#include "ui/views/MultiColumnTableView.h"

#include <algorithm>

using namespace engine;

namespace {

/// Cut toward zero. A cell whose layout failed to load has no size.
long timesWithin(float length, float step) {
    return step > 0 ? static_cast<long>(length / step) : 0;
}

}  // namespace

MultiColumnTableView* MultiColumnTableView::create(ModTableViewDataSource* dataSource, Size viewSize, Node* container) {
    return engine::create<MultiColumnTableView>(dataSource, viewSize, container);
}

void MultiColumnTableView::setColCount(unsigned count) {
    colCount_ = std::max(count, 1U);
    updateContentSize();
}

void MultiColumnTableView::setViewSize(Size size) {
    if (getDirection() == Direction::Horizontal) {
        size.height = getColumnsSize().height;
    } else if (getDirection() == Direction::Vertical) {
        size.width = getColumnsSize().width;
    }
    ModTableView::setViewSize(size);
}

Size MultiColumnTableView::measureCells() {
    const Size lines = getCellSize() * static_cast<float>((getCellCount() + colCount_ - 1) / colCount_);
    const Size columns = getColumnsSize();
    const Size window = getWindowSize();
    if (isHorizontal()) {
        return {std::max(lines.width, window.width), std::max(columns.height, window.height)};
    }
    return {std::max(columns.width, window.width), lines.height};
}

long MultiColumnTableView::indexFromOffset(Vec2 offset) {
    const Size cell = getCellSize();
    const Size slot = getSlotSize();
    const long line = isHorizontal() ? timesWithin(offset.x, cell.width) : timesWithin(offset.y, cell.height);
    const long column = isHorizontal() ? timesWithin(offset.y - (slot.height - cell.height) / 2, slot.height)
                                       : timesWithin(offset.x - (slot.width - cell.width) / 2, slot.width);
    // The far edge belongs to the last column, not to the next line.
    return line * colCount_ + std::min(column, colCount_ - 1);
}

Vec2 MultiColumnTableView::offsetFromIndex(long index) {
    const Size cell = getCellSize();
    const auto line = static_cast<float>(index / colCount_);
    const auto column = static_cast<float>(index % colCount_);
    if (isHorizontal()) {
        const float margin = (getContentSize().height - getColumnsSize().height) / 2;
        return {cell.width * line, std::floor(margin + cell.height * column)};
    }
    const float slotWidth = getSlotSize().width;
    return {(slotWidth - cell.width) / 2 + slotWidth * column, cell.height * line};
}
