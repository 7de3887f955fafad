/*
 * Runs a wrapping carousel on a short deque of pages, ordered from left to right with the centre
 * page at index sideCount. A swipe goes through turnPage(), which checks that the pages allow it,
 * to movePages(), which adds a page at one end, slides them all by one place and drops the page at
 * the other end. update() activates the first centre page; later ones are activated when their
 * slide ends. Entering and leaving wait for the panel's animation alone.
 */
#include "ui/dialogs/PageViewDialog.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "ui/views/EventListenerGesture.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr int SlideTag = 1;

int zOrderAt(int place) {
    constexpr int CenterZOrder = 100;
    constexpr int SideZOrder = 10;
    return place == 0 ? CenterZOrder : SideZOrder;
}

Color3 colorAt(int place) {
    return place == 0 ? PageViewDialog::CenterPageColor : PageViewDialog::SidePageColor;
}

}  // namespace

bool PageViewDialog::init(const Setup& setup, int startPage, CloseCallback onClose) {
    setup_ = setup;
    if (getNumberOfPages() < 1 || !DialogBase::init(std::move(onClose), setup.background) || !setupPanel()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    // A single page would otherwise appear as its own neighbour on both sides.
    if (getNumberOfPages() == 1) {
        setup_.sideCount = 0;
    }
    currentPage_ = startPage;
    setupPages();
    setupEventListeners();
    return true;
}

bool PageViewDialog::setupPanel() {
    pagesParent_ = engine::create<Node>();
    pagesParent_->setCascadeColorEnabled(true);
    pagesParent_->setCascadeOpacityEnabled(true);
    if (setup_.panelPath.empty()) {
        getContentsNode()->addChild(pagesParent_);
        return true;
    }
    panelNode_ = AnimationSpriteNode::create(setup_.panelPath);
    if (!panelNode_) {
        return false;
    }
    getContentsNode()->addChild(panelNode_);
    getUiTable()->registerUi(panelNode_, true);
    panelNode_->part(setup_.pagesPartName)->addChild(pagesParent_);
    return true;
}

void PageViewDialog::setupPages() {
    for (int place = -setup_.sideCount; place <= setup_.sideCount; ++place) {
        pageItems_.emplace_back(addPage(place));
    }
}

PageViewItem* PageViewDialog::addPage(int place) {
    PageViewItem* page = createPage(getNormalizedPageIndex(currentPage_ + place));
    page->setPosition(getPageWidth() * static_cast<float>(place), 0);
    page->loadContents();
    page->setColor(colorAt(place));
    pagesParent_->addChild(page, zOrderAt(place));
    return page;
}

void PageViewDialog::setupEventListeners() {
    using SwipeDirection = EventListenerGesture::SwipeDirection;
    const auto gesture = EventListenerGesture::create();
    gesture->setSwipeThreshouldDistance(setup_.swipeThreshold);
    gesture->onSwipe = guarded(this, [this](SwipeDirection direction) {
        if (direction == SwipeDirection::Left) {
            gotoNextPage();
        } else if (direction == SwipeDirection::Right) {
            gotoPrevPage();
        }
    });
    pagesParent_->addEventListener(gesture);
}

// The remainder of a negative number is negative in C++, hence the second step: with 5 pages, -1
// gives (-1 + 5) % 5 = 4, and 5 gives 0. The count must not be 0, which init() ensures.
int PageViewDialog::getNormalizedPageIndex(int index) const {
    const int count = getNumberOfPages();
    return (index % count + count) % count;
}

bool PageViewDialog::isClosable() const {
    return std::ranges::all_of(pageItems_, [](const PageViewItem* page) { return page->isClosable(); });
}

void PageViewDialog::update(float dt) {
    // Waits until the neighbours are closable too, not just the centre page.
    if (!activated_ && isClosable()) {
        activated_ = true;
        pageItems_[setup_.sideCount]->activate();
    }
    DialogBase::update(dt);
}

void PageViewDialog::turnPage(PageDirection direction) {
    // movePages() is public and makes neither check, so a direct call moves the pages regardless.
    if (isClosable() && !isCloseRequested()) {
        movePages(direction);
    }
}

void PageViewDialog::movePages(PageDirection direction) {
    if (getNumberOfPages() < 2) {
        return;
    }
    for (PageViewItem* page : pageItems_) {
        page->willMove();
    }
    const bool forward = direction == PageDirection::Next;
    const int step = static_cast<int>(direction);
    // Must precede the change of currentPage_, from which addPage() counts. With 5 pages, one
    // neighbour on each side and page 0 in the centre, Next adds page 2 at place 2. The deque 4,
    // 0, 1, 2 then slides to places -2, -1, 0 and 1, and page 4 is dropped.
    PageViewItem* incoming = addPage((setup_.sideCount + 1) * step);
    pageItems_.emplace(forward ? pageItems_.end() : pageItems_.begin(), incoming);
    currentPage_ = getNormalizedPageIndex(currentPage_ + step);

    int place = -setup_.sideCount - (forward ? 1 : 0);
    for (PageViewItem* page : pageItems_) {
        slide(page, place++);
    }
    // The dropped page stays a child of pagesParent_ until its slide ends. Being out of the deque,
    // it is not reached by a second swipe, so its slide still finishes and removes it, and
    // isClosable() no longer asks it.
    pageItems_.erase(forward ? pageItems_.begin() : pageItems_.end() - 1);
}

void PageViewDialog::slide(PageViewItem* page, int place) {
    const bool arrives = place == 0;
    const bool leaves = std::abs(place) > setup_.sideCount;
    page->setLocalZOrder(zOrderAt(place));
    if (!arrives) {
        page->deactivate();
    }

    const Vec2 target{getPageWidth() * static_cast<float>(place), 0};
    ActionPtr motion = actions::easeOut(actions::spawn(actions::moveTo(setup_.slideSeconds, target),
                                                       actions::tintTo(setup_.slideSeconds, colorAt(place))),
                                        setup_.easeRate);
    ActionPtr start = actions::call([page] { page->willMove(); });
    ActionPtr finish = actions::call(guarded(page, [page, arrives, leaves] {
        if (arrives) {
            page->activate();
        } else if (leaves) {
            page->removeFromParent();
        }
        page->didMove();
    }));
    // A quick second swipe takes over, so that a page which only passes the centre is not activated.
    page->stopActionsByTag(SlideTag);
    // A page that arrives or leaves reports didMove() after the motion, one that stays or becomes
    // a neighbour before it. Stopping a slide early also drops a pending finish, so willMove() can
    // run more often than didMove().
    page->runAction(arrives || leaves ? actions::sequence(std::move(start), std::move(motion), std::move(finish))
                                      : actions::sequence(std::move(start), std::move(finish), std::move(motion)),
                    SlideTag);
}

void PageViewDialog::closeAllPages() {
    for (PageViewItem* page : pageItems_) {
        page->close();
    }
}

void PageViewDialog::enter() {
    if (panelNode_) {
        panelNode_->setAnimation("enter");
    }
}

bool PageViewDialog::hasEntered() {
    return !isPanelPlaying();
}

void PageViewDialog::leave() {
    if (panelNode_) {
        panelNode_->setAnimation("leave");
    }
    // The pages are told to close as the panel starts to leave; hasLeft() does not wait for them.
    closeAllPages();
}

bool PageViewDialog::hasLeft() {
    return !isPanelPlaying();
}

bool PageViewDialog::isPanelPlaying() const {
    return panelNode_ && panelNode_->isPlaying();
}

bool PageViewDialog::uiTapped(const std::string& name) {
    // While a page is not closable the cancel tap counts as handled and goes no further; other
    // names still reach the base.
    return (name == CancelButtonName && !isClosable()) || DialogBase::uiTapped(name);
}

bool PageViewDialog::backKeyPressed() {
    return !isClosable() || DialogBase::backKeyPressed();
}
