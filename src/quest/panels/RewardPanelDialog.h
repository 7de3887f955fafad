#pragma once

#include "foundation/CreateFunc.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/ElasticDialog.h"
#include "ui/dialogs/SideBlinds.h"

class RewardPanelListView;

namespace engine {
class Label;
}

/// The quest screen: the carousel of pages, above a bar that counts the completed quests and announces a reward that
/// is near.
class RewardPanelDialog : public ElasticDialog, public rktlib::create_func<RewardPanelDialog> {
public:
    /// Opens at the first quest that waits to be completed, or else at the first page.
    bool init(const RewardPanelManager::Logs& plantLogics, CloseCallback onClose);
    bool init(int panelId, const RewardPanelManager::Logs& plantLogics, CloseCallback onClose);

    /// Where a card stands in the list: its scale, and the height of its middle.
    struct CardPlace {
        float scale = 1;
        float middle = 0;
    };
    /// A card `height` high between `bottom` and `top`: as large as drawn and nearest `middle` where it fits, and else
    /// smaller, but never below `least`; then its top stays under `top`.
    static CardPlace placeCard(float height, float bottom, float top, float middle, float least);

    void update(float dt) override;
    /// Does nothing while a page is animating.
    void closeDialog(int result) override;

protected:
    void enter() override;
    bool hasEntered() override;
    void entered() override;
    void leave() override;
    bool hasLeft() override;

private:
    void setupListView(int panelId, const RewardPanelManager::Logs& plantLogics);
    bool setupBottomBar();
    /// The area between the bars, as wide as the screen allows, in the contents node's space.
    engine::Rect getRect() const;
    void layOutListView();
    /// Stands the carousel's pages in the list: as large as drawn and in its middle where the card fits between the
    /// header and the reward's plate, and else lower and smaller, until it does.
    void fitPages(const engine::Rect& list);
    void updateNextRewardDisplay();
    void updateNumberOfCompsDisplay();
    void disableAllRewardPanels();

    engine::RefPtr<ModScrollView> scrollView_;  ///< only clips the carousel
    engine::RefPtr<RewardPanelListView> listView_;
    engine::RefPtr<engine::Label> nextRewardLabel_;
    engine::RefPtr<engine::Label> completedCountLabel_;
    engine::RefPtr<engine::Node> nextMarkNode_;
    engine::RefPtr<engine::Node> nextNumberNode_;
    SideBlinds blinds_;
    float boardHeight_ = 0;  ///< of one page's card
};
