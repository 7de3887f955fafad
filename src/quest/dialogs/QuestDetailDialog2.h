#pragma once

#include "foundation/CreateFunc.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/AnimatedDialog.h"

/// What one quest asks for and how far the player has come. That of a completed quest also offers its wallpaper.
class QuestDetailDialog2 : public AnimatedDialog, public rktlib::create_func<QuestDetailDialog2> {
public:
    enum class Mode {
        InProgress,
        Completing,  ///< the conditions are met, and the panel completes the quest when this dialog closes
        Completed,
    };

    /// False for an id that the quest table lacks.
    bool init(Mode mode, int panelId, const RewardPanelManager::Logs& logs, CloseCallback onClose);

protected:
    bool uiTapped(const std::string& name) override;

private:
    void setupProgress(const RewardPanelManager::Logs& logs);
    void setupNextReward();

    Mode mode_ = Mode::InProgress;
    const GameData::RewardPanel::RewardPanelEntry* entry_ = nullptr;
};
