/*
 * Builds the quest screen from a stretching dialog frame, a clipped carousel of pages and a bottom
 * bar, and fits them together again on each update. The bar is set up before the carousel, so a
 * missing label ends initialisation before a list exists. An update runs the base dialog first,
 * then measures the space between the bars, scales the carousel into it and rewrites the bar's
 * texts from the shared quest manager. Entering and leaving run the base dialog's animation and
 * the side blinds together, and count as finished when both are.
 */
#include "quest/panels/RewardPanelDialog.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "quest/panels/QuestFigures.h"
#include "quest/panels/RewardPanel.h"
#include "quest/panels/RewardPanelListView.h"
#include "rules/inventory/Inventory.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/ModScrollView.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

using namespace engine;

namespace {

constexpr float NextRewardFontSize = 28;
constexpr float CompletedCountFontSize = 30;
/// The least space between a page's card and the header, which is as much as the header's shadow covers of the
/// list on a landscape screen; the card may come as close as it likes to the reward's plate below it.
constexpr float HeaderGap = 6;
/// The top of the plate that announces the next reward, which may stand over the list.
constexpr const char* NewsTopMarkerName = "null_news_top";

RewardPanelManager& quests() {
    return RewardPanelManager::getInstance();
}

/// The window has no frame at its sides, so its back also serves as the centre, which stays hidden.
ElasticDialog::Files getDialogParam() {
    const std::string stem = BaseScene::isLandscape() ? "gr/anim/quest/questlist_w_" : "gr/anim/quest/questlist_";
    return {stem + "top.bin", stem + "back.bin", stem + "bottom.bin", stem + "back.bin"};
}

}  // namespace

// The id is passed on even when it names no panel: the list view raises anything below 1 to 1,
// which gives the first page.
bool RewardPanelDialog::init(const RewardPanelManager::Logs& plantLogics, CloseCallback onClose) {
    return init(static_cast<int>(quests().getFirstUnconfirmedClearedPanelId()), plantLogics, std::move(onClose));
}

bool RewardPanelDialog::init(int panelId, const RewardPanelManager::Logs& plantLogics, CloseCallback onClose) {
    // The order matters, since the bar's labels hang on the bottom node that the base dialog
    // provides.
    if (!ElasticDialog::init(getDialogParam(), std::move(onClose)) || !setupBottomBar()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    getCenterNode()->setVisible(false);
    setupListView(panelId, plantLogics);
    blinds_.attachTo(*getContentsNode());
    return true;
}

void RewardPanelDialog::setupListView(int panelId, const RewardPanelManager::Logs& plantLogics) {
    // The carousel gets no close callback, because closing goes through this dialog's own
    // closeDialog.
    listView_ = RewardPanelListView::create(panelId, plantLogics, nullptr);
    // This dialog's contents node has placed and scaled it already.
    listView_->getContentsNode()->setScale(1);
    listView_->getContentsNode()->setPosition({});
    scrollView_ = ModScrollView::create({});
    scrollView_->addChild(listView_);
    getContentsNode()->addChild(scrollView_, ListZOrder);
    // Measured once, as fitPages needs the unscaled height on each update.
    boardHeight_ = RewardPanel::measureBoard().height;
}

bool RewardPanelDialog::setupBottomBar() {
    AnimationSpriteNode* bar = getBottomNode();
    nextRewardLabel_ = LabelUtils::addLabelToTextBox(bar, "null_textbox", "", NextRewardFontSize, Color3::White,
                                                     TextHAlignment::Center, TextVAlignment::Center);
    completedCountLabel_ = LabelUtils::addLabelToNullNode(bar, "null_comps", "", CompletedCountFontSize, Color3::White,
                                                          {0.5f, 0.5f}, TextHAlignment::Left, true);
    // These two fall back to a dummy node when the bar lacks them, so their visibility can be set
    // without a null check. The labels have no such fallback and are checked below.
    nextMarkNode_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(bar, "next");
    nextNumberNode_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(bar, "next_num");
    if (!nextRewardLabel_ || !completedCountLabel_) {
        return false;
    }
    updateNextRewardDisplay();
    updateNumberOfCompsDisplay();
    return true;
}

void RewardPanelDialog::update(float dt) {
    ElasticDialog::update(dt);
    layOutListView();
    updateNextRewardDisplay();
    updateNumberOfCompsDisplay();
}

// Converts the screen's drawable edges into the contents node's space and widens the contents area
// to them, but never narrows it. Contents from 0 to 560 with drawable edges at -40 and 600 give a
// left of -40 and a width of 640. Without a running scene the contents area is returned as it is.
Rect RewardPanelDialog::getRect() const {
    const Rect rect = getContentsRect();
    const BaseScene* scene = BaseScene::getRunning();
    if (!scene) {
        return rect;
    }
    const Rect drawable = scene->getDrawableRect();
    const float left = std::min(rect.x, getContentsNode()->convertToNodeSpace({drawable.x, 0}).x);
    const float right = std::max(rect.right(), getContentsNode()->convertToNodeSpace({drawable.right(), 0}).x);
    return {left, rect.y, right - left, rect.height};
}

// Both steps have to use the same rectangle, because fitPages places the carousel relative to that
// rectangle's lower left corner.
void RewardPanelDialog::layOutListView() {
    const Rect rect = getRect();
    fitPages(rect);
    scrollView_->setContentSize(rect.size());
    fitView(*scrollView_, rect);
}

void RewardPanelDialog::fitPages(const Rect& list) {
    float bottom = list.y;
    // The marker is optional. Where it stands higher than the list's lower edge, it raises the
    // limit that the card should stay above.
    if (const Node* newsTop = getBottomNode()->getNodeByName(NewsTopMarkerName)) {
        bottom = std::max(bottom, getContentsNode()->convertToNodeSpace(newsTop->convertToWorldSpace({})).y);
    }
    const float least = getLeastShrink(getContentsNode()->getScale());
    const CardPlace place = placeCard(boardHeight_, bottom, list.top() - HeaderGap, list.center().y, least);
    listView_->setScale(place.scale);
    // placeCard answers in the contents node's space, but the carousel lives inside the scroll
    // view, so the rectangle's lower edge is taken off.
    listView_->setPosition({list.width / 2, place.middle - list.y});
}

// Shrinks the card to the room between the limits, then moves its middle as little as needed. A
// card 200 high between 100 and 400 with a wanted middle of 350 keeps scale 1, and its middle may
// lie from 200 to 300, so it lands on 300. A card 400 high in the same room gets scale 0.75 and
// middle 250. `least` must not exceed 1, since std::clamp needs ordered bounds.
RewardPanelDialog::CardPlace RewardPanelDialog::placeCard(float height, float bottom, float top, float middle,
                                                          float least) {
    // Avoids dividing by zero when there is no card height to go by.
    if (height <= 0) {
        return {1, middle};
    }
    // Where the plate rises to the header there is no room at all; the card keeps a size that a finger can use.
    const float scale = std::clamp((top - bottom) / height, least, 1.f);
    const float half = height * scale / 2;
    // When the least scale is still too tall, bottom + half passes top - half; the inner min keeps
    // the bounds in order and lets the top edge win. With height 400, bottom 350, top 400 and
    // least 0.5, the card spans 200 to 400 and overlaps the plate.
    return {scale, std::clamp(middle, std::min(bottom + half, top - half), top - half)};
}

void RewardPanelDialog::updateNextRewardDisplay() {
    using namespace QuestFigures;
    const int remaining = quests().getNextRewardRemainingPanels();
    nextRewardLabel_->setString(quests().getNextRewardTitle());
    // Mapping the cell to itself when the count is not two keeps an earlier swap from lingering.
    getBottomNode()->remapCell(OneMoreCell, remaining == 2 ? TwoMoreCell : OneMoreCell);
    // The list names its element type because the members are pointers to different node classes.
    // With zero, or three or more, panels remaining the announcement is hidden, although its title
    // has been set.
    for (Node* node : std::initializer_list<Node*>{nextMarkNode_, nextNumberNode_, nextRewardLabel_}) {
        node->setVisible(remaining == 1 || remaining == 2);
    }
}

void RewardPanelDialog::updateNumberOfCompsDisplay() {
    completedCountLabel_->setString(StringTableData::getString("PROGRESS", quests().getNumberOfCompletedPanels(),
                                                               quests().getTotalNumberOfPanels()));
}

// A refused call drops its result, so the caller has to ask again once the page is closable. Pages
// are deactivated before the base dialog starts to close.
void RewardPanelDialog::closeDialog(int result) {
    if (listView_->isClosable()) {
        disableAllRewardPanels();
        ElasticDialog::closeDialog(result);
    }
}

void RewardPanelDialog::disableAllRewardPanels() {
    for (PageViewItem* item : listView_->getPageViewItems()) {
        item->deactivate();
    }
}

void RewardPanelDialog::enter() {
    ElasticDialog::enter();
    blinds_.play("enter");
}

bool RewardPanelDialog::hasEntered() {
    return ElasticDialog::hasEntered() && !blinds_.isPlaying();
}

void RewardPanelDialog::entered() {
    constexpr SystemFlag Pending = SystemFlag::QuestDialogTutorialPending;
    if (Inventory::getInstance().getSystemFlag(Pending)) {
        // The flag is cleared in the message's callback and not here, so the tutorial stays
        // pending until the message reports back.
        MessageDialogFactory::show("TUTORIAL_GOHOUBI_02",
                                   [](int) { Inventory::getInstance().setSystemFlag(Pending, false); });
    }
}

void RewardPanelDialog::leave() {
    ElasticDialog::leave();
    blinds_.play("leave");
    // hasLeft does not ask about this fade; it waits for the base dialog and the blinds.
    listView_->runAction(actions::fadeOut(StretchSeconds));
}

bool RewardPanelDialog::hasLeft() {
    return ElasticDialog::hasLeft() && !blinds_.isPlaying();
}
