#pragma once

#include "foundation/CreateFunc.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/PageViewItem.h"

class RewardPanel;

/// Holds one page of quests in the carousel.
class RewardPanelListViewItem : public PageViewItem, public rktlib::create_func<RewardPanelListViewItem> {
public:
    bool init(int pageIndex, RewardPanelManager::Logs plantLogics);

    void loadContents() override;
    void activate() override;
    void deactivate() override;
    bool isClosable() const override;
    void close() override {}
    void willMove() override;

private:
    int pageIndex_ = 0;
    engine::RefPtr<RewardPanel> page_;  ///< null until loaded, and when it cannot be built
    RewardPanelManager::Logs plantLogics_;
};
