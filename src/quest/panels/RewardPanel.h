#pragma once

#include <vector>

#include "animation/ShaderUtils.h"
#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "rules/quests/RewardPanelManager.h"

class AnimationSpriteNode;
class QuestPanel;

/// One page of quests: a grid of panels in which a completed one unlocks those above, below and beside it.
class RewardPanel : public engine::Node, public rktlib::create_func<RewardPanel> {
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 5;
    static constexpr int PanelsPerPage = Columns * Rows;

    bool init(int pageIndex, RewardPanelManager::Logs plantLogics);
    /// The card that holds the panels, without what hangs above and below it, in the page's points.
    static engine::Size measureBoard();

    /// Whether a neighbour of the panel is completed.
    bool canUnlock(int panelId) const;
    void tryToUnlockRelatedQuestPanels(int panelId);
    /// False while the page or one of its panels is animating.
    bool isClosable() const;

    /// Only an active page takes taps.
    void activate();
    void deactivate() { isActive_ = false; }
    bool isActive() const { return isActive_; }
    void setShader(ShaderUtils::ShaderType type);

    /// Lies above all the panels and shares their space.
    engine::Node& getEffectLayer() const { return *effectLayer_; }
    const RewardPanelManager::Logs& getPlantLogics() const { return plantLogics_; }

private:
    engine::Node* addLayer();
    bool setupQuestPanels();
    void setupTouchEventListener();
    int getFirstPanelId() const { return pageIndex_ * PanelsPerPage + 1; }
    /// Above, below, left, right; none for a panel of another page.
    std::vector<QuestPanel*> getNeighbours(int panelId) const;
    QuestPanel* findPanelAt(const engine::Touch& touch) const;

    int pageIndex_ = 0;
    engine::RefPtr<AnimationSpriteNode> pageNode_;
    engine::RefPtr<engine::Node> effectLayer_;
    std::vector<engine::RefPtr<QuestPanel>> questPanels_;  ///< in the order of their ids
    RewardPanelManager::Logs plantLogics_;
    QuestPanel* touchedPanel_ = nullptr;
    bool isActive_ = false;
};
