/*
 * Checks where windows, banners and side blinds stand on different screens, and how tabs and page
 * carousels answer touches and the Back key. Each test writes its own miniature layouts, so every
 * expected coordinate follows from sizes given here. The frame size and the layout files must be
 * set before a dialog is created, and time must pass for it to enter before it is measured. The
 * fixtures build on one another: Windows supplies a running scene, Tabs and Paging add a delegate
 * or a book of pages, and Bands swaps in a scene with bars.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "platform/recording/RecordingServices.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"
#include "ui/dialogs/AnimatedDialog.h"
#include "ui/dialogs/ElasticDialog.h"
#include "ui/dialogs/Finger.h"
#include "ui/dialogs/PageViewDialog.h"
#include "ui/dialogs/SideBlinds.h"
#include "ui/dialogs/TabDialog.h"
#include "ui/messages/DialogFactory.h"
#include "ui/scene/BaseScene.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Windows : testing::Test {
    // Dialogs are shown on the running scene, so one has to be there before a test opens anything.
    Windows() { stage.show(create<BaseScene>()); }

    bool isAnythingOpen() const { return !BaseScene::getRunning()->isModalLayerEmpty(); }

    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
};

// The fixture is itself the delegate, so it outlives the dialogs that report to it and can simply
// log the chosen tabs.
struct Tabs : Windows, TabDialogDelegate {
    void setTab(TabDialog*, int tab) override { chosen.push_back(tab); }

    std::vector<int> chosen;
};

TEST_F(Tabs, TheWindowFillsTheScreensHeightAndATabReachesTheDelegate) {
    const std::vector<TestAnimation> animations = {{"enter", 4}, {"leave", 4}, {"normal"}};
    // The numbers are positions in the list {"tab", "off"} at the end of top.bin, so both buttons
    // start on the "off" animation of tab.bin.
    const char* nested = "type: Instance, instance: {file: 0, animation: 1}";
    writeAnimation(game, "tab.bin",
                   {{{"root"}, {"face", "type: Sprite, flags: 16", "cell: 0"}, {"notification"}}, {{"off"}, {"on"}}});
    writeAnimation(game, "top.bin",
                   {{{"root"},
                     {"null_top", "", "y: 120"},
                     {"null_contents_top_right_01", "", "x: 300"},
                     {"radio_a", nested, "x: -50"},
                     {"radio_b", nested, "x: 50"}},
                    animations,
                    {"tab", "off"}});
    writeAnimation(game, "middle.bin",
                   {{{"root"}, {"null_top", "", "y: 50"}, {"null_bottom", "", "y: -50"}}, animations});
    writeAnimation(
        game, "bottom.bin",
        {{{"root"}, {"null_bottom", "", "y: -80"}, {"null_contents_bottom_left", "", "x: -300"}}, animations});
    // Comes before the dialog, which fits itself to the screen it finds.
    stage.director.setFrameSize({1080, 2400}, {});
    auto* dialog = create<TabDialog>(
        TabDialogParameter{{"top.bin", "middle.bin", "bottom.bin", "middle.bin"}, {{"radio_a", 0}, {"radio_b", 1}}},
        this);
    dialog->showAsModal();
    stage.wait(0.3f);

    const Rect room = BaseScene::getRunning()->getScreenRectWithMargin();
    // The marker at the top of the window must meet the upper edge of the room, and its
    // counterpart below the lower edge.
    EXPECT_NEAR(dialog->getTopNode()->part("null_top")->convertToWorldSpace({}).y, room.top(), 0.1);
    EXPECT_NEAR(dialog->getBottomNode()->part("null_bottom")->convertToWorldSpace({}).y, room.y, 0.1);
    // The top piece takes 120 and the bottom piece 80 of the height. These are layout units, so
    // the room is first divided by the scale.
    EXPECT_NEAR(dialog->getContentsRect().height, room.height / BaseScene::getUiScale() - 200, 0.1);
    const Node* back = dialog->getContentsNode()->getChildren().front();
    // The background piece is 100 high as designed, from -50 to 50, so its scale times 100 is the
    // height it has been stretched to.
    EXPECT_NEAR(back->getScaleY() * 100, dialog->getContentsRect().height, 0.1);

    dialog->setTabNotification(0, true);
    stage.tap(dialog->getTabButtonNode(1)->convertToWorldSpace({}));
    stage.frames();
    EXPECT_THAT(chosen, ElementsAre(1));
    // The mark belongs to its own tab and stays there after another tab has been chosen.
    EXPECT_TRUE(dialog->getTabButtonNode(0)->part("notification")->isVisible());
    EXPECT_FALSE(dialog->getTabButtonNode(1)->part("notification")->isVisible());

    stage.input.keyPressed(KeyCode::Back);
    stage.wait(0.3f);
    EXPECT_FALSE(isAnythingOpen());
}

/// A scene with a bar of 150 points at the top and one of 130 at the bottom of a 640 by 1136 screen, and a log whose
/// top row reaches `playTop`.
struct BarredScene : BaseScene {
    // 1136 - 130 - 150 = 856, so the room runs from 130 to 986.
    Rect getRoomRect() const override { return {0, 130, 640, 856}; }
    float getPlayTop() const override { return playTop; }

    // Starts at the bottom edge of the room, as if nothing had been stacked yet.
    float playTop = 130;
};

/// A layout whose part "window", `y` above the middle, is one plate `height` points high.
void writePlate(TestGame& game, const std::string& path, float height, float y) {
    // "parent: 1" is the part "window", so the plate moves with it. A cell is 32 points high,
    // hence the division: a height of 400 gives a scale of 12.5.
    writeAnimation(game, path,
                   {{{"root"},
                     {"window", "", fmt::format("y: {}", y)},
                     {"plate", "type: Sprite, parent: 1", fmt::format("cell: 0, scaleX: 10, scaleY: {}", height / 32)},
                     {"null_textbox", "parent: 1"}},
                    {{"enter", 4}, {"leave", 4}, {"normal"}}});
}

struct Sign : AnimatedDialog {
    bool init() {
        // Reads sign.bin when it is created, so the plate must be written first. The window is set
        // only if the base has been initialised.
        return DialogBase::init({}, Background::Dimmed) && setWindow(AnimationSpriteNode::create("sign.bin"));
    }
};

struct Bands : testing::Test {
    Bands() {
        stage.director.setFrameSize({640, 1136}, {});
        scene = create<BarredScene>();
        // Without the banner, the bars and the screen's edges alone decide the positions.
        scene->setForceBannerOff(true);
        stage.show(scene);
    }

    /// The bottom and the top of the plate once the dialog has entered, in world points.
    static std::pair<float, float> shown(AnimatedDialog& dialog) {
        // Measures the drawn plate after all scaling and moving, not the layout's own numbers.
        const Rect box = dialog.getAnimSprite()->part("plate")->getCascadeBoundingBox();
        return {box.y, box.top()};
    }

    TestGame game;
    platform::RecordingServices device;
    ContentFaults faults;
    Stage stage;
    BarredScene* scene = nullptr;
};

TEST_F(Bands, AWindowStandsBetweenTheBarsAndShrinksOnlyAsFarAsItsButtonsAllow) {
    struct Case {
        float height, y;
        float bottom, top;
        const char* why;
    };
    // The screen's middle is 568, and with gaps of 12 the room is 142 to 974, 832 high. A plate of
    // 850 still fits into 856, so it is centred with 3 to spare on each side. One of 900 shrinks
    // to 832. One of 1000 may shrink no further than 0.9, so it stands 900 high from 142 to 1042.
    // At 1200 it is still 1080 high and is held 12 below the screen's top, at 1124.
    const Case cases[] = {
        {400, 0, 368, 768, "fits where it was designed to stand"},
        {400, 300, 574, 974, "slides down, a gap under the top bar"},
        {850, 0, 133, 983, "fits with part of the gap"},
        {900, 0, 142, 974, "shrinks to keep the whole gap"},
        {1000, 0, 142, 1042, "shrinks to 72-point buttons, then rises over the top bar"},
        {1200, 0, 44, 1124, "as far as the screen's edge allows"},
    };
    for (const auto& [height, y, bottom, top, why] : cases) {
        writePlate(game, "sign.bin", height, y);
        // The reference keeps the dialog valid until the end of the round, although Back has
        // closed it.
        const RefPtr<Sign> sign = create<Sign>();
        sign->showAsModal();
        stage.wait(0.2f);
        const auto [shownBottom, shownTop] = shown(*sign);
        EXPECT_NEAR(shownBottom, bottom, 0.5) << why;
        EXPECT_NEAR(shownTop, top, 0.5) << why;
        // Closes this window before the next case rewrites the layout and opens its own.
        stage.input.keyPressed(KeyCode::Back);
        stage.wait(0.2f);
    }
}

TEST_F(Bands, ABannerStandsAboveThePlayWhereThereIsRoomAndElseUnderTheTopBar) {
    writePlate(game, "gr/anim/window/itemget_message.bin", 100, 210);
    // Designed to stand at 568 + 210 - 50 = 728, which clears a play height of 560. At 760 it
    // rises to 760 + 12 = 772. At 930 it would need 942 to 1042, past the bar, so it hangs with
    // its top at 974 and its bottom at 874.
    const std::pair<float, float> cases[] = {{560, 728}, {760, 772}, {930, 874}};
    const std::vector<std::string> line = {"Get", "x3"};
    for (const auto& [playTop, bottom] : cases) {
        scene->playTop = playTop;
        const RefPtr<DialogBase> banner = DialogFactory::createDialog(line, {});
        ASSERT_TRUE(banner && banner->showAsModal());
        stage.wait(0.2f);
        EXPECT_NEAR(shown(dynamic_cast<AnimatedDialog&>(*banner)).first, bottom, 0.5)
            << "the play reaching " << playTop;
        // Long enough for the banner to leave by itself, so the next one opens on an empty scene.
        stage.wait(1.5f);
    }
}

TEST_F(Bands, ABannerThatWouldHideWhatTheTutorialsHandPointsAtStandsBelowTheHand) {
    writePlate(game, "gr/anim/window/itemget_message.bin", 100, 210);
    writePlate(game, "gr/anim/common/finger_down.bin", 80, 0);
    // As high as in the last case of the test above, so that there is no room above the play and
    // the place under the bar is the first choice.
    scene->playTop = 930;
    const RefPtr<Finger> finger = Finger::create();
    finger->setupFinger();
    // The hand is 80 high, so it spans roughly 800 to 880 and cuts into a banner that starts at
    // 874.
    finger->setPosition({320, 840});
    scene->addChild(finger);
    const std::vector<std::string> line = {"Get", "x3"};
    const RefPtr<DialogBase> banner = DialogFactory::createDialog(line, {});
    ASSERT_TRUE(banner && banner->showAsModal());
    stage.wait(0.2f);
    // Under the top bar it would stand from 874 to 974, over the hand; below it, it keeps its gap of 12.
    EXPECT_NEAR(shown(dynamic_cast<AnimatedDialog&>(*banner)).second, finger->getCascadeBoundingBox().y - 12, 0.5);
    finger->removeFromParent();
    stage.wait(1.5f);
}

// Records whether the carousel has activated it, and can refuse to be closed while `busy` is set.
struct Page : PageViewItem {
    void loadContents() override {}
    void activate() override { active = true; }
    void deactivate() override { active = false; }
    bool isClosable() const override { return !busy; }
    void close() override {}

    int index = 0;
    bool active = false;
    bool busy = false;
};

struct Book : PageViewDialog {
    static constexpr float PageWidth = 200;

    bool init(int pages, int sideCount) {
        // Set before the base class is initialised, so that getNumberOfPages() gives the right
        // number as soon as the base asks.
        count = pages;
        return PageViewDialog::init({.swipeThreshold = 10, .slideSeconds = 0.2f, .sideCount = sideCount}, 0, {});
    }
    float getPageWidth() const override { return PageWidth; }
    int getNumberOfPages() const override { return count; }
    PageViewItem* createPage(int index) override {
        Page* page = create<Page>();
        page->index = index;
        return page;
    }

    Page& first() const { return static_cast<Page&>(*getPageViewItems().front()); }
    /// Every page on stage as "index@place", with a star when it is active.
    std::string describe() const {
        // A copy on purpose: sorting the parent's own list would change the order of its children.
        auto pages = first().getParent()->getChildren();
        std::ranges::sort(pages, {}, [](const Node* page) { return page->getPositionX(); });
        std::string text;
        for (const Node* node : pages) {
            const auto& page = static_cast<const Page&>(*node);
            // The place is in page widths from the centre: a page at x = -200 is at -1. Whole
            // numbers therefore show that a slide has finished.
            text += fmt::format("{}@{}{} ", page.index, page.getPositionX() / PageWidth, page.active ? "*" : "");
        }
        return text;
    }

    int count = 0;
};

struct Paging : Windows {
    void open(int pages, int sideCount) {
        book = create<Book>(pages, sideCount);
        book->showAsModal();
        stage.wait(0.1f);
    }
    std::string swipe(Vec2 step, int steps = 3) {
        stage.drag({320, 500}, step, steps);
        // Longer than the slide of 0.2 seconds, so the pages are at rest when they are described.
        stage.wait(0.3f);
        return book->describe();
    }

    RefPtr<Book> book;
};

TEST_F(Paging, ASidewaysSwipeTurnsOnePageAndThePagesWrapRound) {
    open(5, 1);
    // Page 4 stands to the left of page 0, because the row wraps round at both ends.
    EXPECT_EQ(book->describe(), "4@-1 0@0* 1@1 ");
    EXPECT_EQ(swipe({40, 0}), "3@-1 4@0* 0@1 ");
    // Exactly diagonal still counts as sideways and turns the page; one point more upwards, as in
    // the next line, and it does not.
    EXPECT_EQ(swipe({-40, 40}), "4@-1 0@0* 1@1 ");
    EXPECT_EQ(swipe({-40, 41}), "4@-1 0@0* 1@1 ");
    // The threshold of 10 is multiplied by the density: 10 * 2 = 20 points, and a swipe has to go
    // beyond it.
    EXPECT_EQ(swipe({-20, 0}, 1), "4@-1 0@0* 1@1 ") << "exactly the threshold, at a density of 2";
    EXPECT_EQ(book->first().getColor(), PageViewDialog::SidePageColor);
}

TEST_F(Paging, QuickSwipesLeaveThePagesInPlaceAndOnlyTheCentreActive) {
    // Two pages have to fill five places, so each appears more than once and the number alone does
    // not identify a page.
    open(2, 2);
    // No wait follows the first two swipes, so the next one may start while pages are still
    // sliding. At the end they must stand on whole places with a single star.
    stage.drag({320, 500}, {-40, 0}, 3);
    stage.drag({320, 500}, {-40, 0}, 3);
    EXPECT_EQ(swipe({-40, 0}), "1@-2 0@-1 1@0* 0@1 1@2 ");
}

TEST_F(Paging, ASinglePageStandsAlone) {
    open(1, 2);
    // Two neighbours on each side are asked for, but one page is not repeated, and there is
    // nothing to turn to.
    EXPECT_EQ(swipe({-40, 0}), "0@0* ");
}

TEST_F(Paging, ABusyPageHoldsTheCarouselAndTheDialog) {
    open(5, 1);
    // One page that is not closable is enough to stop both the swipe and the Back key. Once it is
    // free, the same key closes the dialog.
    book->first().busy = true;
    stage.input.keyPressed(KeyCode::Back);
    EXPECT_EQ(swipe({-40, 0}), "4@-1 0@0* 1@1 ");
    EXPECT_TRUE(isAnythingOpen());

    book->first().busy = false;
    stage.input.keyPressed(KeyCode::Back);
    stage.wait(0.3f);
    EXPECT_FALSE(isAnythingOpen());
}

/// A full-height window 1000 points wide, with the blinds of a list that spans the screen.
struct Blinded : ElasticDialog {
    bool init() {
        if (!ElasticDialog::init({"top.bin", "middle.bin", "bottom.bin", "middle.bin"}, {})) {
            return false;
        }
        // Only possible after the base has built the contents node. The blinds become its last two
        // children, left before right, and the test finds them by that.
        blinds.attachTo(*getContentsNode());
        return true;
    }

    SideBlinds blinds;
};

TEST_F(Windows, AFullHeightWindowKeepsToTheSafeAreaAndItsBlindsCoverExactlyTheStripsBesideIt) {
    const std::vector<TestAnimation> animations = {{"enter", 4}, {"leave", 4}, {"normal"}};
    // 31.25 cells of 32 points make the frame 1000 wide.
    const std::string wide = "cell: 0, scaleX: 31.25";
    // The top and the bottom mirror each other.
    for (const auto& [file, edge, reach, corner, x] :
         {std::tuple("top.bin", "null_top", "y: 100", "null_contents_top_right", "x: 480"),
          std::tuple("bottom.bin", "null_bottom", "y: -100", "null_contents_bottom_left", "x: -480")}) {
        writeAnimation(game, file,
                       {{{"root"}, {edge, "", reach}, {corner, "", x}, {"frame", "type: Sprite", wide}}, animations});
    }
    writeAnimation(game, "middle.bin",
                   {{{"root"}, {"null_top", "", "y: 50"}, {"null_bottom", "", "y: -50"}},
                    animations,
                    {},
                    "x: -500, y: -50, width: 1000, height: 100"});
    // As the game's: a tall plate that stands on its edge of the safe area and reaches away from it.
    for (const auto& [side, x] : {std::pair("left", -320), std::pair("right", 320)}) {
        // Each plate is 20 * 32 = 640 wide and shifted by half of that, so its inner edge lies on
        // the layout's origin and the rest reaches outwards. It is 3200 high, more than the
        // tallest screen below.
        writeAnimation(
            game, fmt::format("gr/anim/library/blind_{}.bin", side),
            {{{"root"}, {"blind", "type: Sprite", fmt::format("cell: 0, x: {}, scaleX: 20, scaleY: 100", x)}},
             animations});
    }

    struct Case {
        Size screen;
        Insets insets;
        float frameWidth;
        const char* why;
    };
    // Insets are top, right, bottom, left. The turned phone has 2400 - 63 - 136 = 2201 points of
    // safe width, plenty for a frame of about 1406, or about 1297 once the safe height is down to
    // 996. The squat screen has 1024 - 80 = 944, too little for 1000, so the frame shrinks to 928,
    // a margin of 8 on each side.
    const Case cases[] = {
        {{2400, 1080}, {0, 63, 0, 136}, 1000 * 1080 / 768.f, "a phone turned: the window keeps its scale"},
        {{2400, 1080}, {60, 63, 24, 136}, 1000 * 996 / 768.f, "the scale follows the safe height"},
        {{1024, 768}, {0, 40, 0, 40}, 944 - 16, "a squat screen: the window shrinks to the margin"},
        {{1080, 2400}, {136, 0, 63, 0}, 1080 - 16, "upright, with nothing at the sides to cover"},
    };
    for (const Case& c : cases) {
        stage.director.setFrameSize(c.screen, c.insets);
        auto* dialog = create<Blinded>();
        dialog->showAsModal();
        stage.wait(0.3f);

        const Rect safe = BaseScene::getScreenSafeRect();
        const Rect frame = dialog->getTopNode()->getCascadeBoundingBox();
        EXPECT_NEAR(frame.width, c.frameWidth, 0.5) << c.why;
        // Centred on the safe area, not on the screen: with 136 on the left and 63 on the right
        // the two differ.
        EXPECT_NEAR(frame.center().x, safe.center().x, 0.5) << c.why;
        const auto& parts = dialog->getContentsNode()->getChildren();
        const Rect left = parts[parts.size() - 2]->getCascadeBoundingBox();
        const Rect right = parts.back()->getCascadeBoundingBox();
        // The blind must end exactly where the safe area begins. Further in it would cover the
        // list, and further out it would leave a gap.
        EXPECT_NEAR(left.right(), safe.x, 0.5) << c.why;
        EXPECT_NEAR(right.x, safe.right(), 0.5) << c.why;
        // Upwards and downwards they cover the full screen, insets included, and not merely the
        // safe height.
        for (const Rect& blind : {left, right}) {
            EXPECT_LE(blind.y, 0) << c.why;
            EXPECT_GE(blind.top(), c.screen.height) << c.why;
        }
        EXPECT_LE(left.x, 0) << c.why;
        EXPECT_GE(right.right(), c.screen.width) << c.why;
        // Taken away at once, without a leave animation, so that no dialog is left when the next
        // case changes the screen.
        dialog->removeFromParent();
    }
}

TEST_F(Windows, ABannerWithBadArgumentsFromASaveGivesNoDialog) {
    // Both layouts exist, so a null dialog below is due to the arguments and not to an absent
    // file.
    for (const char* name : {"fungling_discovery_message", "medalget_message"}) {
        writeAnimation(game, fmt::format("gr/anim/window/{}.bin", name), {{{"root"}}, {{"enter1"}}});
    }
    // The flag tells whether a dialog is expected. Rejected are a missing argument, numbers
    // outside the range on either side, such as 999, 3 and -1, and a word where a number belongs.
    // The first and fourth rows show that the same kinds work with good values.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"NewFungling", "0", "2"}, true},      {{"NewFungling", "0"}, false},
        {{"NewFungling", "0", "999"}, false},   {{"MedalGet", "2", "0", "2"}, true},
        {{"MedalGet", "3", "0", "2"}, false},   {{"MedalGet", "-1", "0", "2"}, false},
        {{"MedalGet", "1", "oak", "2"}, false},
    };
    for (const auto& [strings, shown] : cases) {
        EXPECT_EQ(DialogFactory::createDialog(strings, {}) != nullptr, shown) << testing::PrintToString(strings);
    }
}

}  // namespace
