/*
 * Gives the general page carousel its quest-specific parts: the number of pages, a width that
 * follows the screen's orientation, and the page items, which are built from the stored logs.
 */
#include "quest/panels/RewardPanelListView.h"

#include <algorithm>

#include "quest/panels/RewardPanel.h"
#include "quest/panels/RewardPanelListViewItem.h"
#include "ui/scene/BaseScene.h"

namespace {

constexpr int PageCount = 5;
constexpr float PortraitPageWidth = 560;
constexpr float LandscapePageWidth = 576;

}  // namespace

bool RewardPanelListView::init(int panelId, RewardPanelManager::Logs plantLogics, CloseCallback onClose) {
    // Stored before the base is initialised, since createPage reads it and the base may ask for
    // pages from then on.
    plantLogics_ = std::move(plantLogics);
    // Panel ids count from 1 and pages from 0, so the last panel of the first page still gives
    // page 0 and the next id gives page 1.
    const int startPage = (std::max(panelId, 1) - 1) / RewardPanel::PanelsPerPage;
    if (!PageViewDialog::init({.swipeThreshold = 33, .slideSeconds = 0.2f}, startPage, std::move(onClose))) {
        return false;
    }
    getContentsNode()->setCascadeColorEnabled(true);
    getContentsNode()->setCascadeOpacityEnabled(true);
    return true;
}

float RewardPanelListView::getPageWidth() const {
    return BaseScene::isLandscape() ? LandscapePageWidth : PortraitPageWidth;
}

int RewardPanelListView::getNumberOfPages() const {
    return PageCount;
}

PageViewItem* RewardPanelListView::createPage(int index) {
    return RewardPanelListViewItem::create(index, plantLogics_);
}
