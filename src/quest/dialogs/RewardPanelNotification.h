#pragma once

#include "foundation/CreateFunc.h"
#include "ui/banners/BannerNotification.h"
#include "ui/dialogs/DialogArgs.h"

/// The banner of a quest that has just been cleared. Once the player has been shown the quests, its button opens them
/// at that quest's page.
class RewardPanelNotification : public BannerNotification, public rktlib::create_func<RewardPanelNotification> {
public:
    /// The panel's id.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    /// False for an id that the quest table lacks.
    bool init(unsigned int panelId, CloseCallback onClose);

protected:
    bool uiTapped(const std::string& name) override;

private:
    void setupContents(const std::string& title);

    unsigned int panelId_ = 0;
};
