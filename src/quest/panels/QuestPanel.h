#pragma once

#include "animation/ShaderUtils.h"
#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "quest/dialogs/QuestDetailDialog2.h"
#include "rules/quests/RewardPanelManager.h"

class AnimationSpriteNode;
class RewardPanel;

/// One quest on a page. A tap opens its details; closing those of a cleared quest completes it, with the reward, the
/// stamp and the unlocking of its neighbours.
class QuestPanel : public engine::Node, public rktlib::create_func<QuestPanel> {
public:
    /// False for an id that the quest table lacks. The page outlives its panels.
    bool init(int panelId, engine::Vec2 position, RewardPanel* page);

    int getPanelId() const { return panelId_; }
    const RewardPanel& getPage() const { return *page_; }
    /// The player has completed the panel; meeting its conditions is not enough.
    bool isCleared() const { return getDispState() == DispState::Completed; }
    bool isHit(const engine::Touch& touch) const;
    bool isClosable() const;
    void setQuestPanelShader(ShaderUtils::ShaderType type);

    /// Acts only on a locked panel.
    void unlock(bool animated);
    void touchPanel();

private:
    using DispState = RewardPanelManager::RewardPanelDispState;

    DispState getDispState() const;
    bool awaitsCompletion() const;

    void setupPanel();
    void setupPanelNumber();
    void setupPanelProgress();
    void setupPanelIcon();
    void setupPanelLook();
    void showTouchPromoter(bool show);
    void addToEffectLayer(engine::Node* node);

    void openDetails(QuestDetailDialog2::Mode mode, DialogBase::CloseCallback onClose = {});
    void complete();
    /// The index of the reward that this earned, or NoReward.
    int tryToComplete();
    void sendCompletionAnalyticsEvents() const;
    void setupCompDirection();
    void normal_to_completed();
    void runCompEffect();

    int panelId_ = 0;
    const GameData::RewardPanel::RewardPanelEntry* entry_ = nullptr;
    RewardPanel* page_ = nullptr;
    engine::RefPtr<AnimationSpriteNode> panelNode_;
    engine::RefPtr<AnimationSpriteNode> lockNode_;
    engine::RefPtr<AnimationSpriteNode> touchPromoter_;  ///< present while the panel awaits completion
};
