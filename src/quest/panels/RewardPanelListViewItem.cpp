/*
 * Puts off building a quest page until its contents are asked for, and hands the carousel's calls
 * on to it, ignoring them while there is no page.
 */
#include "quest/panels/RewardPanelListViewItem.h"

#include "quest/panels/RewardPanel.h"

bool RewardPanelListViewItem::init(int pageIndex, RewardPanelManager::Logs plantLogics) {
    pageIndex_ = pageIndex;
    plantLogics_ = std::move(plantLogics);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void RewardPanelListViewItem::loadContents() {
    // A repeated call keeps the page that is already there.
    if (!page_) {
        page_ = RewardPanel::create(pageIndex_, plantLogics_);
        addChild(page_);
    }
}

void RewardPanelListViewItem::activate() {
    if (page_) {
        page_->activate();
    }
}

void RewardPanelListViewItem::deactivate() {
    if (page_) {
        page_->deactivate();
    }
}

// Without a page there is no animation to wait for, so an unloaded item does not hold up closing.
bool RewardPanelListViewItem::isClosable() const {
    return !page_ || page_->isClosable();
}

void RewardPanelListViewItem::willMove() {
    if (page_) {
        page_->setShader(ShaderUtils::ShaderType::Normal);
    }
}
