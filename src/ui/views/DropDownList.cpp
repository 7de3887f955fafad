/*
 * Builds a framed table of entries and keeps it over the window that holds its pin. The pin is a
 * plain node among the owner's parts: as it enters the stage the list is raised onto the layer
 * above, and as it leaves the list is lowered again. In between, follow() copies the pin's state
 * on every update and draw, and before input is judged. Selections go through select(), which
 * reloads the table and then reports; touches outside and the back key report through the same
 * event.
 */
#include "ui/views/DropDownList.h"

#include <algorithm>
#include <cmath>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/text/LabelUtils.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace {

constexpr float TallestColumn = 480;
constexpr float FontSize = 32;
constexpr Color3 SelectedColor{54, 255, 196};
constexpr Color3 UnselectedColor{117, 111, 84};

/// The window that holds a node, or else its topmost ancestor.
Node* findLayerAbove(Node& node) {
    // The search starts at the parent, so a dialog passed in is not its own layer; a node without
    // a parent is.
    Node* layer = &node;
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        layer = above;
        if (dynamic_cast<DialogBase*>(above)) {
            break;
        }
    }
    return layer;
}

}  // namespace

/// Marks where the list belongs among its owner's parts, and carries it onto the layer above while the owner is on
/// stage.
class DropDownList::Pin : public Node {
public:
    DropDownList* list = nullptr;

    void onEnter() override {
        Node::onEnter();
        if (list) {
            list->raise();
        }
    }
    void onExit() override {
        if (list) {
            list->lower();
        }
        Node::onExit();
    }
};

bool DropDownList::init(int id, const std::string& framePath, const std::string& cellPath, const Rect& centerRect,
                        float width, std::vector<DropDownListEntry> entries, int selectedValue) {
    id_ = id;
    cellPath_ = cellPath;
    // This layout only serves to measure a cell; all rows share its size.
    cellSize_ = AnimationSpriteNode::createOrEmpty(cellPath)->getSize();
    // Five cells of 60 give 300; ten would give 600 and are cut to 480, and the table scrolls.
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

    // The table was created while entries_ was empty, so its rows first appear with the reload
    // that the selection below brings.
    entries_ = std::move(entries);
    setSelectedIndexByValue(selectedValue);
    listenForTouchesOutside();
    listenForBackKey();
    return true;
}

DropDownList::~DropDownList() {
    if (pin_) {
        // The link is cut before the pin leaves the stage, or its onExit() would call lower() on a
        // list that is being destroyed.
        pin_->list = nullptr;
        pin_->removeFromParent();
    }
}

void DropDownList::pinTo(Node& owner) {
    if (!pin_) {
        pin_ = engine::create<Pin>();
        // Set before the pin is added, because its onEnter() needs the list to raise.
        pin_->list = this;
        scheduleUpdate();
    }
    owner.addChild(pin_);
}

void DropDownList::raise() {
    // A list that already lies on this layer is not added a second time.
    if (Node* layer = findLayerAbove(*pin_); layer != getParent()) {
        layer->addChild(this, PinnedZOrder);
    }
    follow();
}

void DropDownList::lower() {
    // Kept whole, for the pin may come on stage again.
    removeFromParent(false);
}

void DropDownList::update(float) {
    follow();
}

void DropDownList::visit(Renderer& renderer, const Affine& parentToWorld) {
    // The owner may have moved since the update, as a list scrolls or a window opens.
    follow();
    Node::visit(renderer, parentToWorld);
}

bool DropDownList::isShown() {
    // Input can arrive between two updates, so the visibility is brought up to date first.
    follow();
    return isVisibleInTree();
}

void DropDownList::follow() {
    if (!pin_ || !getParent()) {
        return;
    }
    setVisible(pin_->isVisibleInTree());
    // Leads from the pin's space through the world into the layer's. The pin's origin gives the
    // position, and the lengths of the two axes give the scale: a = 0.6 and b = 0.8 make 1.
    // Rotation is not taken over.
    const Affine toLayer = getParent()->getNodeToWorldTransform().inverted() * pin_->getNodeToWorldTransform();
    setPosition(toLayer.apply({}));
    setScale(std::hypot(toLayer.a, toLayer.b), std::hypot(toLayer.c, toLayer.d));
    setOpacity(pin_->getDisplayedOpacity());
    keepOnScreen();
}

void DropDownList::keepOnScreen() {
    const BaseScene* scene = BaseScene::getRunning();
    const Rect area = scene ? scene->getDrawableRect() : BaseScene::getScreenRect();
    const Rect box = frame_->getWorldBoundingBox();
    if (area.isEmpty() || box.isEmpty()) {
        return;
    }
    // Where both edges cannot be kept, the top and the left one are, for there the list begins.
    Vec2 by;
    by.x = std::max(std::min(area.right() - box.right(), 0.f), area.x - box.x);
    by.y = std::min(std::max(area.y - box.y, 0.f), area.top() - box.top());
    if (by != Vec2{}) {
        // The shift is in world space, so it is added to the list's world position and the sum
        // taken back into the parent's space.
        setPosition(getParent()->convertToNodeSpace(convertToWorldSpace({}) + by));
    }
}

void DropDownList::createTable(const Rect& area) {
    table_ = ModTableView::create(this, area.size());
    table_->setVerticalFillOrder(ModTableView::VerticalFillOrder::TopDown);
    table_->setDelegate(this);
    table_->setPosition(area.origin());
    // As a child of the frame, the table moves with the frame's anchor.
    frame_->addChild(table_);
}

void DropDownList::listenForTouchesOutside() {
    addTouchListener()->onBegan = [this](const Touch& touch, Event& event) {
        if (isShown() && !frame_->getWorldBoundingBox().contains(touch.location)) {
            report(DropDownListEventType::TouchedOutside);
            event.stopPropagation();
        }
        // The touch is never claimed; one inside the frame goes on to the table.
        return false;
    };
}

void DropDownList::listenForBackKey() {
    addKeyListener([this](KeyCode key, Event& event) {
        if (key == KeyCode::Back && isShown()) {
            report(DropDownListEventType::TouchedOutside);
            event.stopPropagation();
        }
    });
}

TableViewCell* DropDownList::tableCellAtIndex(ModTableView* table, long index) {
    TableViewCell* cell = table->dequeueOrCreateCell();
    auto* layout = static_cast<AnimationSpriteNode*>(cell->getChildByTag(ModTableView::CellContentTag));
    // A reused cell still has its layout, found by tag. Whatever depends on the index is set again
    // below, since the cell may have shown another entry.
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
    // Of entries with equal values, the first is selected.
    const auto found = std::ranges::find(entries_, value, &DropDownListEntry::value);
    select(found == entries_.end() ? 0 : found - entries_.begin());
}

void DropDownList::select(long index) {
    // Set before the reload, because tableCellAtIndex() compares against it to colour the rows.
    // Choosing the selected entry again reloads and reports as well.
    selectedIndex_ = entries_.empty() ? -1 : static_cast<int>(index);
    table_->reloadData();
    report(DropDownListEventType::SelectionSet);
}

const DropDownList::DropDownListEntry* DropDownList::getSelectedEntry() const {
    return entries_.empty() ? nullptr : &entries_[selectedIndex_];
}

void DropDownList::report(DropDownListEventType type) const {
    // The report lives on the stack, so a listener that wants to keep it must copy it.
    const Report report{type, id_};
    Director::getInstance().getEventDispatcher().dispatchCustomEvent(EventName, &report);
}
