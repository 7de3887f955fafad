#pragma once

#include "foundation/CreateFunc.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/PageViewDialog.h"

/// The carousel of quest pages. It never closes itself, but leaves that to the dialog around it.
class RewardPanelListView : public PageViewDialog, public rktlib::create_func<RewardPanelListView> {
public:
    /// Starts at the page of that panel, or at the first for NoPanel.
    bool init(int panelId, RewardPanelManager::Logs plantLogics, CloseCallback onClose);

protected:
    float getPageWidth() const override;
    int getNumberOfPages() const override;
    PageViewItem* createPage(int index) override;

    bool uiTapped(const std::string&) override { return false; }
    bool backKeyPressed() override { return false; }

private:
    RewardPanelManager::Logs plantLogics_;
};
