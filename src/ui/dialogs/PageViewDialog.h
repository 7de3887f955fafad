#pragma once

#include <deque>

#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/PageViewItem.h"

class AnimationSpriteNode;

/// A carousel of pages that wraps round: one in the centre and some darkened neighbours, which a swipe brings in.
/// Only those pages exist.
class PageViewDialog : public DialogBase {
public:
    enum class PageDirection { Previous = -1, Next = 1 };

    struct Setup {
        std::string panelPath;      ///< a layout round the pages, with the buttons; may be empty
        std::string pagesPartName;  ///< the panel's part that holds the pages
        float swipeThreshold = 0;   ///< density-independent points
        float slideSeconds = 0;
        float easeRate = 1;
        int sideCount = 1;  ///< neighbours on each side
        Background background = Background::None;
    };

    static constexpr engine::Color3 CenterPageColor{255, 255, 255};
    static constexpr engine::Color3 SidePageColor{160, 160, 160};

    /// Both do nothing while a page is not closable.
    void gotoNextPage() { turnPage(PageDirection::Next); }
    void gotoPrevPage() { turnPage(PageDirection::Previous); }
    void movePages(PageDirection direction);

    /// Whether every page is.
    bool isClosable() const;
    int getCurrentPage() const { return currentPage_; }
    /// From left to right.
    const std::deque<engine::RefPtr<PageViewItem>>& getPageViewItems() const { return pageItems_; }

    void update(float dt) override;

protected:
    /// The three operations below must work by the time a subclass calls this.
    bool init(const Setup& setup, int startPage, CloseCallback onClose);

    virtual float getPageWidth() const = 0;
    virtual int getNumberOfPages() const = 0;
    /// A new page, never null.
    virtual PageViewItem* createPage(int index) = 0;

    int getNormalizedPageIndex(int index) const;
    void closeAllPages();
    /// Null without a panel.
    AnimationSpriteNode* getPanelNode() const { return panelNode_; }

    void enter() override;
    bool hasEntered() override;
    void leave() override;
    bool hasLeft() override;
    bool uiTapped(const std::string& name) override;
    bool backKeyPressed() override;

private:
    bool setupPanel();
    void setupPages();
    void setupEventListeners();
    /// Places count from the centre, to the right.
    PageViewItem* addPage(int place);
    void turnPage(PageDirection direction);
    void slide(PageViewItem* page, int place);
    bool isPanelPlaying() const;

    Setup setup_;
    int currentPage_ = 0;
    engine::RefPtr<AnimationSpriteNode> panelNode_;
    engine::RefPtr<engine::Node> pagesParent_;
    std::deque<engine::RefPtr<PageViewItem>> pageItems_;
    bool activated_ = false;  ///< the first page in the centre has been activated
};
