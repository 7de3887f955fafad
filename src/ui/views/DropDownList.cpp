#include "ui/views/DropDownList.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/text/LabelUtils.h"

using namespace engine;

namespace {

constexpr float TallestColumn = 480;
constexpr float FontSize = 32;
constexpr Color3 SelectedColor{54, 255, 196};
constexpr Color3 UnselectedColor{117, 111, 84};

}  // namespace

bool DropDownList::init(int id, const std::string& framePath, const std::string& cellPath, const Rect& centerRect,
                        float width, std::vector<DropDownListEntry> entries, int selectedValue) {
    id_ = id;
    cellPath_ = cellPath;
    cellSize_ = AnimationSpriteNode::createOrEmpty(cellPath)->getSize();
    const float height = std::min(cellSize_.height * static_cast<float>(entries.size()), TallestColumn);

    Sprite* frame = Sprite::create();
    frame->setTexture(framePath);
    frame->setCenterRect(centerRect);
    frame->setContentSize({width, height + 2 * centerRect.y});
    frame->setCascadeOpacityEnabled(true);
    frame_ = frame;
    addChild(frame_);
    setCascadeOpacityEnabled(true);
    createTable({centerRect.x, centerRect.y, width - 2 * centerRect.x, height});

    entries_ = std::move(entries);
    setSelectedIndexByValue(selectedValue);
    listenForTouchesOutside();
    return true;
}

void DropDownList::createTable(const Rect& area) {
    table_ = ModTableView::create(this, area.size());
    table_->setVerticalFillOrder(ModTableView::VerticalFillOrder::TopDown);
    table_->setDelegate(this);
    table_->setPosition(area.origin());
    frame_->addChild(table_);
}

void DropDownList::listenForTouchesOutside() {
    addTouchListener()->onBegan = [this](const Touch& touch, Event& event) {
        if (isVisibleInTree() && !frame_->getWorldBoundingBox().contains(touch.location)) {
            report(DropDownListEventType::TouchedOutside);
            event.stopPropagation();
        }
        return false;
    };
}

TableViewCell* DropDownList::tableCellAtIndex(ModTableView* table, long index) {
    TableViewCell* cell = table->dequeueOrCreateCell();
    auto* layout = static_cast<AnimationSpriteNode*>(cell->getChildByTag(ModTableView::CellContentTag));
    if (!layout) {
        layout = AnimationSpriteNode::createOrEmpty(cellPath_);
        layout->setPosition(cellSize_.center());
        cell->addChild(layout, 0, ModTableView::CellContentTag);
    }
    const bool selected = index == selectedIndex_;
    layout->setAnimation(selected ? "on" : "off");
    LabelUtils::addLabelToTextBox(layout, "null_text", entries_[index].text, FontSize,
                                  selected ? SelectedColor : UnselectedColor, TextHAlignment::Center,
                                  TextVAlignment::Center);
    return cell;
}

void DropDownList::tableCellTouched(ModTableView*, TableViewCell* cell) {
    select(cell->getIndex());
}

void DropDownList::setSelectedIndexByValue(int value) {
    const auto found = std::ranges::find(entries_, value, &DropDownListEntry::value);
    select(found == entries_.end() ? 0 : found - entries_.begin());
}

void DropDownList::select(long index) {
    selectedIndex_ = entries_.empty() ? -1 : static_cast<int>(index);
    table_->reloadData();
    report(DropDownListEventType::SelectionSet);
}

const DropDownList::DropDownListEntry* DropDownList::getSelectedEntry() const {
    return entries_.empty() ? nullptr : &entries_[selectedIndex_];
}

void DropDownList::report(DropDownListEventType type) const {
    const Report report{type, id_};
    Director::getInstance().getEventDispatcher().dispatchCustomEvent(EventName, &report);
}
