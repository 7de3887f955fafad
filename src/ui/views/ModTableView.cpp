/*
 * Shows a long row or column through the few cells that the window covers. reloadData() recycles
 * all cells, measures the entries anew and scrolls to the start. Each change of the offset reaches
 * didScroll(), which recycles cells that left the window and asks the data source for those that
 * entered it. Recycled cells wait in freeCells_ until the data source dequeues them. The cell
 * under a finger is remembered and counts as tapped unless a drag begins or the cell is recycled
 * first.
 */
#include "ui/views/ModTableView.h"

#include <algorithm>

using namespace engine;

ModTableView* ModTableView::create(ModTableViewDataSource* dataSource, Size viewSize, Node* container) {
    return engine::create<ModTableView>(dataSource, viewSize, container);
}

bool ModTableView::init(ModTableViewDataSource* dataSource, Size viewSize, Node* container) {
    if (!ModScrollView::init(viewSize, container)) {
        return false;
    }
    dataSource_ = dataSource;
    // Set before the reload, since measuring and the start offset depend on it.
    setDirection(Direction::Vertical);
    reloadData();
    return true;
}

void ModTableView::onEnter() {
    ModScrollView::onEnter();
    releaseTouchedCell();
    // This replaces the listener and resets the gesture, so no finger from an earlier stay on
    // stage is remembered.
    setTouchEnabled(true, true);
}

void ModTableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (std::exchange(fillOrder_, order) != order && !cellsInUse_.empty()) {
        reloadData();
    }
}

void ModTableView::setViewSize(Size size) {
    if (size != getViewSize()) {
        ModScrollView::setViewSize(size);
        reloadData();
    }
}

void ModTableView::reloadData() {
    // The cells go to the free list first, so that showStart(), which leads to didScroll(), can
    // have them filled again.
    while (!cellsInUse_.empty()) {
        recycle(cellsInUse_.begin()->first);
    }
    updateContentSize();
    showStart();
}

void ModTableView::updateContentSize() {
    setContentSize(measureCells());
}

void ModTableView::showStart() {
    // In a vertical table the top shows at the minimum offset.
    setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
}

Size ModTableView::measureCells() {
    cellEnds_.clear();
    float length = 0;
    for (long index = 0, count = getCellCount(); index < count; ++index) {
        const Size cell = dataSource_->tableCellSizeForIndex(this, index);
        length += isHorizontal() ? cell.width : cell.height;
        // Holds running ends, not sizes: cells of 40, 60 and 50 give 40, 100 and 150.
        cellEnds_.push_back(length);
    }
    if (cellEnds_.empty()) {
        return {};
    }
    return isHorizontal() ? Size{length, getViewSize().height} : Size{getViewSize().width, length};
}

long ModTableView::indexFromOffset(Vec2 offset) {
    // Finds the first end that is not below the offset. With ends 40, 100 and 150, 70 gives 1,
    // exactly 40 gives 0, and 200 gives 3, one past the last.
    return std::ranges::lower_bound(cellEnds_, isHorizontal() ? offset.x : offset.y) - cellEnds_.begin();
}

Vec2 ModTableView::offsetFromIndex(long index) {
    const long before = std::min<long>(index, std::ssize(cellEnds_));
    // A cell starts where the one before it ends; an index past the last gives the total length.
    const float start = before > 0 ? cellEnds_[before - 1] : 0;
    return isHorizontal() ? Vec2{start, 0} : Vec2{0, start};
}

long ModTableView::indexAt(Vec2 point) {
    if (fillOrder_ == VerticalFillOrder::TopDown) {
        // Space in the container runs upwards while the rows run down: with a height of 150, y =
        // 120 is 30 from the top.
        point.y = getContentSize().height - point.y;
    }
    const long index = std::max(indexFromOffset(point), 0L);
    return index < getCellCount() ? index : TableViewCell::InvalidIndex;
}

Vec2 ModTableView::positionOfCell(long index) {
    Vec2 position = offsetFromIndex(index);
    if (fillOrder_ == VerticalFillOrder::TopDown) {
        // The cell's own height is subtracted too, for the position is its lower edge: the first
        // cell of 40 in a height of 150 sits at 110.
        position.y = getContentSize().height - position.y - dataSource_->tableCellSizeForIndex(this, index).height;
    }
    return position;
}

Size ModTableView::getWindowSize() const {
    // In the container's units, so at scale 2 the window covers half as much content.
    return {getViewSize().width / getContainer()->getScaleX(), getViewSize().height / getContainer()->getScaleY()};
}

void ModTableView::didScroll() {
    const long count = getCellCount();
    if (count == 0) {
        return;
    }
    if (tableDelegate_) {
        tableDelegate_->scrollViewDidScroll(this);
    }
    const auto indexOrLast = [&](Vec2 point) {
        const long index = indexAt(point);
        // A point beyond the content stands for the last cell, so an overshoot still gives a
        // usable range.
        return index == TableViewCell::InvalidIndex ? count - 1 : index;
    };
    const Rect window = Rect::of(-getContentOffset(), getWindowSize());
    const bool topDown = fillOrder_ == VerticalFillOrder::TopDown;
    // Top down, the first row is at the window's upper edge. With ends 40, 100 and 150 and a
    // window from 90 to 150, the edges lie 0 and 60 from the top, which gives cells 0 to 1.
    const long first = indexOrLast({window.x, topDown ? window.top() : window.y});
    const long last = indexOrLast({window.right(), topDown ? window.y : window.top()});

    // The map is sorted by index, so cells outside the range can only be at its two ends.
    while (!cellsInUse_.empty() && cellsInUse_.begin()->first < first) {
        recycle(cellsInUse_.begin()->first);
    }
    while (!cellsInUse_.empty() && cellsInUse_.rbegin()->first > last) {
        recycle(cellsInUse_.rbegin()->first);
    }
    for (long index = first; index <= last; ++index) {
        if (!cellsInUse_.contains(index)) {
            updateCellAtIndex(index);
        }
    }
}

void ModTableView::updateCellAtIndex(long index) {
    if (index < 0 || index >= getCellCount()) {
        return;
    }
    // The old cell is freed first, so the data source may get it back for the same index.
    if (cellsInUse_.contains(index)) {
        recycle(index);
    }
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
    // positionOfCell() gives the lower left corner, so the anchor must be there as well.
    cell->setAnchorPoint({});
    cell->setPosition(positionOfCell(index));
    cell->setIndex(index);
    cell->setCascadeOpacityEnabled(true);
    if (cell->getParent() != getContainer()) {
        addChild(cell);
    }
    cellsInUse_[index] = cell;
}

void ModTableView::recycle(long index) {
    // The index must be in use. This reference keeps the cell alive after the map and the
    // container let go of it.
    const RefPtr<TableViewCell> cell = cellsInUse_.extract(index).mapped();
    if (cell == touchedCell_) {
        // It is about to show another entry, which the finger did not choose.
        releaseTouchedCell();
    }
    if (tableDelegate_) {
        // Told before the reset, while the cell still has its content.
        tableDelegate_->tableCellWillRecycle(this, cell);
    }
    cell->reset();
    removeChild(cell);
    freeCells_.push_back(cell);
}

TableViewCell* ModTableView::cellAtIndex(long index) const {
    const auto found = cellsInUse_.find(index);
    return found == cellsInUse_.end() ? nullptr : found->second.get();
}

TableViewCell* ModTableView::dequeueCell() {
    if (freeCells_.empty()) {
        return nullptr;
    }
    TableViewCell* cell = freeCells_.front();
    // The pool keeps the cell alive once the free list drops it, until the caller has given it a
    // parent.
    AutoreleasePool::add(cell);
    freeCells_.pop_front();
    return cell;
}

TableViewCell* ModTableView::dequeueOrCreateCell() {
    TableViewCell* cell = dequeueCell();
    return cell ? cell : engine::create<TableViewCell>();
}

bool ModTableView::onTouchBegan(const Touch& touch, Event& event) {
    // Only the finger with id 0 is accepted, so a table is never pinched.
    if (touch.id != 0 || !ModScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    touchedCell_ = cellAtIndex(indexAt(getContainer()->convertToNodeSpace(touch.location)));
    if (touchedCell_ && tableDelegate_) {
        tableDelegate_->tableCellHighlight(this, touchedCell_);
    }
    return true;
}

void ModTableView::onTouchMoved(const Touch& touch) {
    // The base class decides first whether this is a drag; if it is, the cell can no longer be
    // tapped.
    ModScrollView::onTouchMoved(touch);
    if (isTouchMoved()) {
        releaseTouchedCell();
    }
}

void ModTableView::onTouchEnded(const Touch& touch) {
    // Empty after a drag. The reference matters because the delegate may reload the table, which
    // recycles this very cell.
    const RefPtr<TableViewCell> cell = releaseTouchedCell();
    if (cell && tableDelegate_ && isVisible() && getViewRect().contains(touch.location)) {
        tableDelegate_->tableCellTouched(this, cell);
    }
    // Comes last, as it starts the glide and clears the gesture.
    ModScrollView::onTouchEnded(touch);
}

void ModTableView::onTouchCancelled(const Touch& touch) {
    ModScrollView::onTouchCancelled(touch);
    releaseTouchedCell();
}

RefPtr<TableViewCell> ModTableView::releaseTouchedCell() {
    // Cleared before the delegate is called, so a nested call finds no cell and does not
    // unhighlight twice.
    RefPtr<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
    if (cell && tableDelegate_) {
        tableDelegate_->tableCellUnhighlight(this, cell);
    }
    return cell;
}
