/*
 * Lays out one page of quest panels at the places marked in its layout and passes taps to them.
 * Ids run on from page to page, and the position in the grid follows from the id alone, which is
 * how neighbours are found. Panels come back to the page for the plant logs, the effect layer and
 * the unlocking of neighbours. Setup builds the panels first, then brings their locks up to date,
 * and the page takes no taps until it is activated.
 */
#include "quest/panels/RewardPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "quest/panels/QuestPanel.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace {

constexpr const char* PanelAnimPath = "gr/anim/quest/questlist_panel.bin";
constexpr const char* QuestPanelPosFormat = "null_pos_{:02}";

}  // namespace

bool RewardPanel::init(int pageIndex, RewardPanelManager::Logs plantLogics) {
    pageIndex_ = pageIndex;
    plantLogics_ = std::move(plantLogics);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    pageNode_ = AnimationSpriteNode::createOrEmpty(BaseScene::chooseLayoutFile(PanelAnimPath), "normal");
    addChild(pageNode_);
    if (!setupQuestPanels()) {
        return false;
    }
    for (QuestPanel* panel : questPanels_) {
        // Opens without animation any locked panel beside a completed one. The order of the loop
        // does not matter, since unlocking never makes a panel completed.
        if (canUnlock(panel->getPanelId())) {
            panel->unlock(false);
        }
    }
    // Only the plain program shows the tint of a page at the side.
    setShader(ShaderUtils::ShaderType::Normal);
    setupTouchEventListener();
    pageNode_->setAnimation("enter");
    return true;
}

Size RewardPanel::measureBoard() {
    return AnimationSpriteNode::createOrEmpty(BaseScene::chooseLayoutFile(PanelAnimPath))->getSize();
}

Node* RewardPanel::addLayer() {
    Node* layer = engine::create<Node>();
    layer->setCascadeColorEnabled(true);
    layer->setCascadeOpacityEnabled(true);
    pageNode_->addChild(layer);
    return layer;
}

bool RewardPanel::setupQuestPanels() {
    Node* panelLayer = addLayer();
    // Added after the panel layer, so that effects are drawn over every panel.
    effectLayer_ = addLayer();
    for (int index = 0; index < PanelsPerPage; ++index) {
        const Node* place = pageNode_->part(fmt::format(QuestPanelPosFormat, index + 1));
        // The marker and the panel layer have different parents, so the position goes by way of
        // world space.
        const Vec2 position = panelLayer->convertToNodeSpace(place->convertToWorldSpace({}));
        // With 20 panels to a page, page index 2 holds the ids 41 to 60. One id missing from the
        // quest table makes the whole page fail.
        QuestPanel* panel = QuestPanel::create(getFirstPanelId() + index, position, this);
        if (!panel) {
            return false;
        }
        panelLayer->addChild(panel);
        questPanels_.emplace_back(panel);
    }
    return true;
}

// The touch is not swallowed, since it may yet become a swipe of the carousel.
void RewardPanel::setupTouchEventListener() {
    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch, Event&) {
        // Follows only the first finger, so a second one cannot replace the remembered panel.
        if (!isActive_ || touch.id != 0) {
            return false;
        }
        touchedPanel_ = findPanelAt(touch);
        return touchedPanel_ != nullptr;
    };
    listener->onEnded = [this](const Touch& touch, Event&) {
        QuestPanel* panel = std::exchange(touchedPanel_, nullptr);
        // A tap counts only if the finger lifts over the panel it went down on, and the page may
        // have been deactivated in between.
        if (isActive_ && panel && panel == findPanelAt(touch)) {
            panel->touchPanel();
        }
    };
    listener->onCancelled = [this](const Touch&, Event&) { touchedPanel_ = nullptr; };
}

QuestPanel* RewardPanel::findPanelAt(const Touch& touch) const {
    const auto hit = std::ranges::find_if(questPanels_, [&](const QuestPanel* panel) { return panel->isHit(touch); });
    return hit == questPanels_.end() ? nullptr : hit->get();
}

std::vector<QuestPanel*> RewardPanel::getNeighbours(int panelId) const {
    const int index = panelId - getFirstPanelId();
    if (index < 0 || index >= PanelsPerPage) {
        return {};
    }
    std::vector<QuestPanel*> neighbours;
    // Panel 6 of the first page has index 5, thus row 1 and column 1, and its neighbours are 2,
    // 10, 5 and 7. Checking row and column separately keeps panel 4, at the right edge, from being
    // joined to panel 5 in the next row.
    for (const auto& [down, right] : {std::pair(-1, 0), {1, 0}, {0, -1}, {0, 1}}) {
        const int row = index / Columns + down;
        const int column = index % Columns + right;
        if (row >= 0 && row < Rows && column >= 0 && column < Columns) {
            neighbours.push_back(questPanels_[row * Columns + column]);
        }
    }
    return neighbours;
}

bool RewardPanel::canUnlock(int panelId) const {
    return std::ranges::any_of(getNeighbours(panelId), &QuestPanel::isCleared);
}

void RewardPanel::tryToUnlockRelatedQuestPanels(int panelId) {
    for (QuestPanel* neighbour : getNeighbours(panelId)) {
        neighbour->unlock(true);
    }
}

bool RewardPanel::isClosable() const {
    // Panels are asked as well as the page, since each plays its own animations and celebration.
    return !pageNode_->isPlaying() &&
           std::ranges::all_of(questPanels_, [](const QuestPanel* panel) { return panel->isClosable(); });
}

void RewardPanel::activate() {
    setShader(ShaderUtils::ShaderType::ColorMix);
    isActive_ = true;
}

void RewardPanel::setShader(ShaderUtils::ShaderType type) {
    pageNode_->setShaderRecursive(type);
    // Panels pass the shader on themselves because their touch marks lie in the effect layer,
    // outside their own nodes.
    for (QuestPanel* panel : questPanels_) {
        panel->setQuestPanelShader(type);
    }
}
