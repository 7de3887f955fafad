#pragma once

#include "rules/quests/RewardPanelManager.h"

/// Announces a cleared quest with a banner, and leads a player who leaves one waiting to the quest dialog.
class RewardPanelEventListener final : public RewardPanelManager::IRewardPanelEventListener {
public:
    void notifyEvent(RewardPanelManager::RewardPanelEventType type, unsigned int a, int b, int c) override;
};
