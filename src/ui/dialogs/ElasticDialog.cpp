/*
 * Builds a window from four layouts and keeps them joined while its centre changes height. init()
 * loads the parts, fits the width and then stretches the centre, in that order, because the
 * stretch is computed from the final scale. From then on update() places the top and bottom on the
 * centre's markers each frame and scales the back to the area between their corners. Unless
 * closing is instant, entering and leaving wait until the top, centre and bottom stop playing.
 */
#include "ui/dialogs/ElasticDialog.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/MultiColumnTableView.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

// Below ListZOrder: a subclass's content at -100 lies between this and the frame at 0.
constexpr int BackZOrder = -200;
constexpr float ArrowMargin = 60;
constexpr const char* TopMarkerName = "null_top";
constexpr const char* BottomMarkerName = "null_bottom";
/// A list keeps this only until the next frame fits it into the window.
constexpr Size InitialListSize{640, 100};

/// A window with several areas numbers their corners.
Node* findCorner(AnimationSpriteNode& layout, const std::string& name) {
    Node* corner = layout.getNodeByName(name);
    return corner ? corner : layout.part(name + "_01");
}

}  // namespace

bool ElasticDialog::init(const Files& files, CloseCallback onClose, bool instantOpen) {
    if (!DialogBase::init(std::move(onClose), Background::Dimmed, instantOpen) || !loadParts(files)) {
        return false;
    }
    // One corner belongs to the bottom layout and the other to the top one, so the area grows as
    // the two move apart.
    contentsBottomLeft_ = findCorner(*bottomNode_, "null_contents_bottom_left");
    contentsTopRight_ = findCorner(*topNode_, "null_contents_top_right");
    centerTopMarker_ = centerNode_->part(TopMarkerName);
    centerBottomMarker_ = centerNode_->part(BottomMarkerName);
    upArrow_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(topNode_, "arrow_up");
    downArrow_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(bottomNode_, "arrow_down");
    setUpArrowVisible(false);
    setDownArrowVisible(false);
    fitToWidth();
    stretchToScreen();
    layOutParts();
    return true;
}

bool ElasticDialog::loadParts(const Files& files) {
    const auto load = [this](const std::string& path, int zOrder) {
        AnimationSpriteNode* layout = AnimationSpriteNode::create(path);
        getContentsNode()->addChild(layout, zOrder);
        return layout;
    };
    backNode_ = load(files.backAnimPath, BackZOrder);
    centerNode_ = load(files.centerAnimPath, 0);
    bottomNode_ = load(files.bottomAnimPath, 0);
    topNode_ = load(files.topAnimPath, 0);
    getUiTable()->registerUi(bottomNode_, true);
    getUiTable()->registerUi(topNode_, true);
    return backNode_ && centerNode_ && bottomNode_ && topNode_;
}

// A centre 640 wide at scale 1.2 takes 768 points; in a room of 720 the scale becomes 1.2 * 720 /
// 768 = 1.125. Without a running scene the scale stays.
void ElasticDialog::fitToWidth() {
    const BaseScene* scene = BaseScene::getRunning();
    const float width = centerNode_->getSize().width * getContentsNode()->getScale();
    if (const float room = scene ? scene->getScreenRectWithMargin().width : 0; width > room && room > 0) {
        getContentsNode()->setScale(getContentsNode()->getScale() * room / width);
    }
}

// Gives the centre the height that the top and bottom leave. At scale 0.5, markers 400 apart make
// 200 points; in a room of 900 with a top of 100 and a bottom of 150, 650 remain, so the vertical
// scale becomes 650 / 200 = 3.25. A centre of no height is left alone, as it is the divisor.
void ElasticDialog::stretchToScreen() {
    const BaseScene* scene = BaseScene::getRunning();
    const float scale = getContentsNode()->getScale();
    const float center = scale * std::abs(centerTopMarker_->getPositionY() - centerBottomMarker_->getPositionY());
    if (!scene || center == 0) {
        return;
    }
    const float top = scale * std::abs(topNode_->part(TopMarkerName)->getPositionY());
    const float bottom = scale * std::abs(bottomNode_->part(BottomMarkerName)->getPositionY());
    const Rect room = scene->getScreenRectWithMargin();
    const float stretched = room.height - top - bottom;
    if (isInstantOpenRequested()) {
        centerNode_->setScale(1, stretched / center);
    } else {
        centerNode_->runAction(actions::scaleTo(StretchSeconds, 1, stretched / center));
    }
    // Set to its final value at once, even while the centre still grows; in that example 150 + 325
    // = 475 points above the room's lower edge.
    getContentsNode()->setPositionY(room.y + bottom + stretched / 2);
}

void ElasticDialog::update(float dt) {
    layOutParts();
    DialogBase::update(dt);
}

void ElasticDialog::layOutParts() {
    topNode_->setPosition(locate(*centerTopMarker_));
    bottomNode_->setPosition(locate(*centerBottomMarker_));
    // The area is measured between corners in the top and bottom layouts, so both must be placed
    // first. A back 200 high behind an area of 600 is scaled by 3.
    if (const float height = getBackHeight(); height != 0) {
        backNode_->setScaleY(getContentsRect().height / height);
    }
}

Vec2 ElasticDialog::locate(const Node& marker) const {
    return getContentsNode()->convertToNodeSpace(marker.convertToWorldSpace({}));
}

// Read from the layout's own unscaled measures, so the scale set in one frame does not distort the
// next. Without a top marker the picture's height counts, or 0 if node 1 is no sprite.
float ElasticDialog::getBackHeight() const {
    if (const Node* top = backNode_->getNodeByName(TopMarkerName)) {
        return top->getPositionY() - backNode_->part(BottomMarkerName)->getPositionY();
    }
    const auto* picture = dynamic_cast<const Sprite*>(backNode_->getNode(1));
    return picture ? picture->getTextureRect().height : 0;
}

Rect ElasticDialog::getContentsRect() const {
    const Vec2 origin = locate(*contentsBottomLeft_);
    const Vec2 extent = locate(*contentsTopRight_) - origin;
    return Rect::of(origin, {std::max(extent.x, 0.f), std::max(extent.y, 0.f)});
}

float ElasticDialog::getColumnPitch() const {
    return topNode_->part("null_contents_top_right_02")->getPositionX() -
           topNode_->part("null_contents_top_right_01")->getPositionX();
}

void ElasticDialog::updateScrollArrows(const ModScrollView& view) {
    const float offset = view.getContentOffset().y;
    // With offsets from -500 to 0, -500 shows only the down arrow, -250 both and -30 only the up
    // arrow.
    setUpArrowVisible(offset > view.minContainerOffset().y + ArrowMargin);
    setDownArrowVisible(offset < view.maxContainerOffset().y - ArrowMargin);
}

void ElasticDialog::fitView(ModScrollView& view, const Rect& rect) {
    view.setViewSize(rect.size());
    // The size is read back because the view may keep another width: a grid 600 wide in a
    // rectangle of 640 gets 20 points on each side.
    view.setPosition(rect.center() - view.getViewSize().center());
}

MultiColumnTableView* ElasticDialog::createList(ModTableViewDataSource* dataSource, ModTableViewDelegate* delegate) {
    MultiColumnTableView* table = MultiColumnTableView::create(dataSource, InitialListSize);
    table->setVerticalFillOrder(ModTableView::VerticalFillOrder::TopDown);
    table->setDelegate(delegate);
    return table;
}

void ElasticDialog::enter() {
    for (AnimationSpriteNode* layout : {topNode_, centerNode_, bottomNode_}) {
        layout->setAnimation(getEnterAnimationName());
    }
}

bool ElasticDialog::hasEntered() {
    return !isFramePlaying();
}

void ElasticDialog::leave() {
    if (isInstantCloseRequested()) {
        return;
    }
    for (AnimationSpriteNode* layout : {topNode_, centerNode_, bottomNode_, backNode_}) {
        layout->setAnimation("leave");
    }
    centerNode_->runAction(actions::scaleTo(StretchSeconds, 1));
}

bool ElasticDialog::hasLeft() {
    return isInstantCloseRequested() || (!isFramePlaying() && getNumberOfRunningActions() == 0);
}

bool ElasticDialog::isFramePlaying() const {
    return topNode_->isPlaying() || centerNode_->isPlaying() || bottomNode_->isPlaying();
}
