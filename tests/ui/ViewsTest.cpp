/*
 * Checks scrolling lists, grids, a zooming scroll view and a drop-down list by dragging and
 * tapping at world points. The Table fixture is data source and delegate at once: it supplies
 * cells on request and records which were made, tapped and highlighted. Positions are worked out
 * from the cell and view sizes, so changing one of those shifts the expected rows. The drop-down
 * tests listen on the scene for the events that the list sends, and check where it stands relative
 * to its owner.
 */
#include <gmock/gmock.h>

#include "engine/render/LayerColor.h"
#include "support/Pixels.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/views/DropDownList.h"
#include "ui/views/MultiColumnTableView.h"
#include "ui/views/ScrollContentsView.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Cells of 100 by 50 in a view of 100 by 200, whose bottom-left corner is at (100, 100).
struct Table : testing::Test, ModTableViewDataSource, ModTableViewDelegate {
    // Four rows of 50 fit exactly; a fifth is needed when the list rests between two rows.
    static constexpr Size ViewSize{100, 200};
    // The centre of the view in world points: (100 + 50, 100 + 100).
    static constexpr Vec2 Middle{150, 200};

    Size cellSizeForTable(ModTableView*) override { return {100, 50}; }
    long numberOfCellsInTableView(ModTableView*) override { return count; }
    TableViewCell* tableCellAtIndex(ModTableView* view, long) override {
        TableViewCell* cell = view->dequeueOrCreateCell();
        // Counts distinct cells, not requests. The references keep cells alive, so a freed cell's
        // address cannot come back and pass for a reused one.
        if (std::ranges::count(cellsMade, cell, &RefPtr<TableViewCell>::get) == 0) {
            cellsMade.emplace_back(cell);
        }
        return cell;
    }
    void tableCellTouched(ModTableView*, TableViewCell* cell) override { tapped.push_back(cell->getIndex()); }
    // Highlights count up and unhighlights down, so 0 means that no cell was left lit.
    void tableCellHighlight(ModTableView*, TableViewCell*) override { ++highlights; }
    void tableCellUnhighlight(ModTableView*, TableViewCell*) override { --highlights; }

    void show(ModTableView* view) {
        table = view;
        // Row 0 is at the top, so the end of the list is reached at a content offset of 0 and its
        // start at the minimum offset.
        table->setVerticalFillOrder(ModTableView::VerticalFillOrder::TopDown);
        table->setDelegate(this);
        table->setPosition(100, 100);
        stage.scene().addChild(table);
    }

    void showGrid(ModScrollView::Direction direction, unsigned columns, Size size) {
        MultiColumnTableView* grid = MultiColumnTableView::create(this, ViewSize);
        grid->setDirection(direction);
        grid->setColCount(columns);
        show(grid);
        // Set last, after the columns, because the grid replaces the side that its columns
        // determine: callers pass 999 there to show that it is ignored.
        table->setViewSize(size);
    }

    /// How far the list has moved on from its start.
    float scrolled() const { return table->getContentOffset().y - table->minContainerOffset().y; }

    std::vector<long> rowsAlive() const {
        std::vector<long> rows;
        for (const Node* cell : table->getContainer()->getChildren()) {
            // Assumes that the container holds nothing but cells; the cast does not check.
            rows.push_back(static_cast<const TableViewCell*>(cell)->getIndex());
        }
        // Reuse leaves the children in no useful order, so the rows are sorted before comparison.
        std::ranges::sort(rows);
        return rows;
    }

    // Set it before show(), or call reloadData() afterwards, for the view asks for the number when
    // it lays out its cells.
    long count = 1000;
    int highlights = 0;
    std::vector<long> tapped;
    std::vector<RefPtr<TableViewCell>> cellsMade;
    ModTableView* table = nullptr;
    Stage stage;
};

TEST_F(Table, ALongListGlidesOnAFewReusedCellsAndSpringsBackAtItsEnd) {
    count = 40;
    show(ModTableView::create(this, ViewSize));
    EXPECT_THAT(rowsAlive(), ElementsAre(0, 1, 2, 3));

    // Three steps of 40, of which the first arms the drag, leave 2 * 40 = 80.
    stage.drag(Middle, {0, 40}, 3);
    EXPECT_EQ(scrolled(), 80) << "the first step only arms the drag";
    stage.wait(2);
    // The glide starts at 40 a frame and loses 5% each time until it falls below 1, a geometric
    // sum of (40 - 1) / 0.05 = 780. At 860 the window spans 17.2 to 21.2 rows, hence rows 17 to
    // 21.
    EXPECT_NEAR(scrolled(), 80 + (40 - 1) / 0.05, 2);
    EXPECT_THAT(rowsAlive(), ElementsAre(17, 18, 19, 20, 21));

    // The fling would carry (90 - 1) / 0.05 = 1780 further from 950, past the limit of 40 * 50 -
    // 200 = 1800, so it must overshoot.
    stage.drag(Middle, {0, 90}, 2);
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        stage.frames();
        // An offset above 0 lies beyond the end. The peak is sampled frame by frame, because the
        // spring has brought the offset back to 0 when the loop ends.
        farthest = std::max(farthest, table->getContentOffset().y);
    }
    EXPECT_GT(farthest, 0);
    EXPECT_EQ(table->getContentOffset(), Vec2());
    // A superset, since a spare fifth cell may still be alive beside the last four.
    EXPECT_THAT(rowsAlive(), testing::IsSupersetOf({36, 37, 38, 39}));
    EXPECT_LE(cellsMade.size(), 5);

    table->reloadData();
    EXPECT_THAT(rowsAlive(), ElementsAre(0, 1, 2, 3));
}

TEST_F(Table, AShortListResistsAPullAndRestsAtTheTop) {
    count = 2;
    show(ModTableView::create(this, ViewSize));
    // Ten effective steps make 200 points of finger travel, yet the list may give way by less than
    // 70.
    stage.drag(Middle, {0, -20}, 11);
    EXPECT_LT(scrolled(), -20);
    EXPECT_GT(scrolled(), -70);
    stage.wait(0.3f);
    // Top of the view at 300 less one cell height of 50.
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), (Vec2{100, 250}));
}

TEST_F(Table, OnlyAFingerThatStaysOnItsCellTapsIt) {
    show(ModTableView::create(this, ViewSize));
    // Row 1 spans 200 to 250, so the finger starts in its middle. A move of 6 still counts as a
    // tap, while 7 does not.
    stage.drag({150, 225}, {0, 6}, 1);
    EXPECT_THAT(std::exchange(tapped, {}), ElementsAre(1));

    stage.drag({150, 225}, {0, 7}, 1);
    // Going 60 sideways from x = 150 ends at 210, outside the cell, whose right edge is at 200.
    stage.drag({150, 225}, {60, 0}, 1);
    stage.input.touchBegan(1, Middle);
    stage.input.touchEnded(1, Middle);
    stage.input.touchBegan(0, Middle);
    EXPECT_EQ(highlights, 1);
    // Reloading under a held finger must unlight the cell and forget the touch, so the release
    // taps nothing.
    table->reloadData();
    stage.input.touchEnded(0, Middle);
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(highlights, 0);
}

TEST_F(Table, AVerticalGridFillsByRowsAndHasNoCellInAnEmptyPlace) {
    count = 7;
    showGrid(ModScrollView::Direction::Vertical, 3, {999, 200});
    // Three columns of 100 override the 999.
    EXPECT_EQ(table->getViewSize(), (Size{300, 200}));
    // Index 5 is row 1, column 2: x = 100 + 2 * 100 and y = 300 - 2 * 50.
    EXPECT_EQ(table->cellAtIndex(5)->convertToWorldSpace({}), (Vec2{300, 200}));
    // These hit row 1 column 2, row 2 column 0, row 2 column 1 and row 3 column 0. With seven
    // cells the last two places are empty, so only 5 and 6 answer.
    for (const Vec2 point : {Vec2{350, 225}, Vec2{150, 175}, Vec2{250, 175}, Vec2{150, 125}}) {
        stage.tap(point);
    }
    EXPECT_THAT(tapped, ElementsAre(5, 6));
}

TEST_F(Table, AHorizontalGridFillsByColumnsFromTheTop) {
    showGrid(ModScrollView::Direction::Horizontal, 2, {250, 999});
    EXPECT_THAT(rowsAlive(), ElementsAre(0, 1, 2, 3, 4, 5));
    // The first step arms and the second scrolls 120 sideways; the upward part is ignored. The tap
    // at x = 150 is then 170 into the content, column 1, whose upper cell is 2. The one at x = 250
    // is 270 in, column 2, whose lower cell is 5.
    stage.drag({300, 150}, {-120, 30}, 2);
    stage.tap({150, 175});
    stage.tap({250, 125});
    EXPECT_THAT(tapped, ElementsAre(2, 5));
}

TEST(ScrollView, APinchZoomsWithinItsRangeAboutTheFingers) {
    Stage stage;
    ModScrollView* view = ModScrollView::create();
    view->setPosition(50, 70);
    view->setScale(2);
    stage.scene().addChild(view);
    const Vec2 middle{200, 200};
    // Remembers which content point lies between the fingers, to check at the end that zooming has
    // kept it there.
    const Vec2 pinched = view->getContainer()->convertToNodeSpace(middle);
    const auto spreadTo = [&](float reach) {
        stage.input.touchMoved(0, middle - Vec2{reach, 0});
        stage.input.touchMoved(1, middle + Vec2{reach, 0});
        return view->getZoomScale();
    };
    stage.input.touchBegan(0, middle - Vec2{20, 0});
    stage.input.touchBegan(1, middle + Vec2{20, 0});
    // The range does not yet allow any zoom, so spreading from 20 to 30 changes nothing.
    EXPECT_EQ(spreadTo(30), 1);
    view->setMaxScale(3);
    // Measured from the start of the pinch, 40 / 20 = 2; the clamped step before it leaves no
    // trace. The next would be 100 / 20 = 5 and stops at 3.
    EXPECT_NEAR(spreadTo(40), 2, 1e-4);
    EXPECT_EQ(spreadTo(100), 3);
    EXPECT_LT(view->getContainer()->convertToWorldSpace(pinched).distance(middle), 0.01);
}

TEST(ScrollView, DrawsNothingOutsideItsWindow) {
    Stage stage;
    ModScrollView* view = ModScrollView::create({10, 10});
    view->setPosition(10, 10);
    view->addChild(LayerColor::create({255, 0, 0, 255}));
    const Image image = renderToImage(*view, {0, 0, 30, 30});
    EXPECT_EQ(pixelAt(image, 15, 15).a, 255);
    // The window spans 10 to 20, so x = 25 is inside the image but outside the view.
    EXPECT_EQ(pixelAt(image, 25, 15).a, 0);
}

TEST(ScrollView, ALongPagePassesOnTouchesInsideItUntilTheyScroll) {
    Stage stage;
    std::vector<std::string> heard;
    ScrollContentsView* view = ScrollContentsView::create();
    view->getContainer()->setLocalZOrder(-1);
    view->getContainer()->addTouchListener()->onBegan = [&](const Touch&, Event&) {
        heard.push_back("touched");
        return false;
    };
    view->addCustomListener(ScrollContentsView::CancelledAllEventName, [&](Event&) { heard.push_back("cancelled"); });
    stage.scene().addChild(view);

    stage.tap({100, 700});
    stage.drag({100, 100}, {0, 8}, 1);
    // One entry for two gestures: the tap at y = 700 misses the view, and the drag of 8 is too
    // short to scroll, so nothing is cancelled.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("touched"));
    stage.drag({100, 100}, {0, 50}, 2);
    // Now the content is first touched and then told that scrolling has taken over, twice during
    // this two-step drag.
    EXPECT_THAT(heard, ElementsAre("touched", "cancelled", "cancelled"));
    EXPECT_EQ(view->getContentOffset().y, 0) << "it does not bounce";
}

TEST(DropDown, ReportsSelectionsAndStopsTouchesOutsideIt) {
    using Type = DropDownList::DropDownListEventType;
    TestGame game;
    writeAnimation(game, "cell.bin", {{{"root"}, {"null_text", "", "scaleX: 100, scaleY: 50"}}, {{"off"}, {"on"}}});
    Stage stage;
    std::vector<Type> heard;
    int touchesBelow = 0;
    stage.scene().addCustomListener(DropDownList::EventName, [&](Event& event) {
        heard.push_back(event.getUserData<DropDownList::Report>()->type);
    });
    // Counts the touch and returns false, since the count is above 0 by then; the scene just
    // watches.
    stage.scene().addTouchListener()->onBegan = [&](const Touch&, Event&) { return ++touchesBelow < 0; };

    const std::vector<DropDownList::DropDownListEntry> entries{{"a", 7}, {"b", 8}, {"c", 9}};
    DropDownList* list = DropDownList::create(1, "atlas.png", "cell.bin", Rect{10, 10, 4, 4}, 120.f, entries, 8);
    list->setAnchorPoint({0, 1});
    list->setPosition(0, 500);
    stage.scene().addChild(list);
    EXPECT_EQ(list->getSelectedIndex(), 1);

    stage.tap({60, 410});
    EXPECT_EQ(list->getSelectedEntry()->value, 9);
    stage.tap({60, 380});
    // The first report is the initial choice of 8, the second the tap on 9. The open column is 116
    // high and ends at 500 - 116 = 384, so the tap at 380 is just outside.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Type::SelectionSet, Type::SelectionSet, Type::TouchedOutside));
    // Even the outside touch was kept from the scene underneath.
    EXPECT_EQ(touchesBelow, 0);

    list->setVisible(false);
    stage.tap({60, 380});
    EXPECT_THAT(heard, IsEmpty());
    // A value that no entry has selects the first entry.
    list->setSelectedIndexByValue(1234);
    EXPECT_EQ(list->getSelectedIndex(), 0);
}

TEST(DropDown, OpensOverTheListThatHoldsItsOwnerAndFollowsTheOwner) {
    TestGame game;
    writeAnimation(game, "cell.bin", {{{"root"}, {"null_text", "", "scaleX: 100, scaleY: 50"}}, {{"off"}, {"on"}}});
    Stage stage;
    int selections = 0;
    stage.scene().addCustomListener(DropDownList::EventName, [&](Event& event) {
        selections +=
            event.getUserData<DropDownList::Report>()->type == DropDownList::DropDownListEventType::SelectionSet;
    });
    // A list 100 high whose bottom is at 400, and an owner 40 above that bottom: the open column, 116 high, reaches
    // below the list with its last entry.
    ModScrollView* view = ModScrollView::create({300, 100});
    view->setContentSize({300, 400});
    view->setPosition(0, 400);
    Node* owner = create<Node>();
    owner->setPosition(10, 40);
    view->getContainer()->addChild(owner);
    const std::vector<DropDownList::DropDownListEntry> entries{{"a", 7}, {"b", 8}, {"c", 9}};
    // Held by a reference, so that the list can still be asked for its parent after it has left
    // the stage.
    RefPtr<DropDownList> list = DropDownList::create(1, "atlas.png", "cell.bin", Rect{10, 10, 4, 4}, 120.f, entries, 7);
    list->setAnchorPoint({0, 1});
    list->pinTo(*owner);
    stage.scene().addChild(view);
    stage.frames();
    EXPECT_EQ(list->getParent(), &stage.scene()) << "no child of the list that would clip it";
    const auto offset = [&] { return list->convertToWorldSpace({}) - owner->convertToWorldSpace({}); };
    EXPECT_LT(offset().length(), 0.01);

    // The initial choice has been reported by now; clear it to count the tap alone.
    selections = 0;
    // The column hangs from 440 down to 324, so y = 350 is in its last entry although the scroll
    // view ends at 400.
    stage.tap({60, 350});
    EXPECT_EQ(list->getSelectedEntry()->value, 9) << "an entry below the list still takes its touch";
    EXPECT_EQ(selections, 1);

    // The list is not a child of the view, so it has to pick up scrolling and scaling on the next
    // frame.
    view->setContentOffset(view->getContentOffset() + Vec2{0, -30});
    view->setScale(2);
    stage.frames();
    EXPECT_LT(offset().length(), 0.01);
    EXPECT_FLOAT_EQ(list->getNodeToWorldTransform().d, 2) << "at its owner's scale";

    // Near the bottom of the screen it rises until it is whole.
    view->setScale(1);
    view->setPosition(0, 40);
    stage.frames();
    // With its owner about 50 above the screen's bottom, a column of 116 would stick out below, so
    // it is lifted to 0.
    EXPECT_NEAR(list->getCascadeBoundingBox().y, 0, 0.01);

    owner->setVisible(false);
    stage.frames();
    EXPECT_FALSE(list->isVisible());
    view->removeFromParent();
    EXPECT_EQ(list->getParent(), nullptr) << "it leaves the stage with its owner";
}

}  // namespace
