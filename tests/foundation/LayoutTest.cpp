/*
 * Checks how text is put into a named part of a layout and how an animation event ends. The
 * fixture registers one small layout file before each test, and both tests refer to it by name:
 * one adds labels to the same node again and again, the other puts an event on the stage and lets
 * time pass.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/events/AnimationEvent.h"
#include "foundation/text/LabelUtils.h"
#include "support/Stage.h"
#include "support/TestGame.h"

using namespace engine;

namespace {

/// One part, a text box of 200 by 40, and an animation of one second.
class BoxLayout : public testing::Test {
protected:
    BoxLayout() {
        game.set("box.bin", "AnimationFile.fbs", R"({
            nodeTree: {nodes: [{parent: -1}]},
            textureData: {},
            nodeNames: [{name: "box"}],
            animations: [{name: "play", frameCount: 31,
                          parts: [{base: {scaleX: 200, scaleY: 40, opacity: 255, cell: -1}}]}]})");
    }

    TestGame game;
    Stage stage;
};

TEST_F(BoxLayout, TextFillsItsBoxUnstretchedAndReplacesWhatWasThere) {
    auto* layout = AnimationSpriteNode::create("box.bin", "play");
    // The part gets its size from scaleX and scaleY, so a label that simply inherited them would
    // come out 200 times too wide. The world box must equal the label's own 200 by 40, which shows
    // that the scale is cancelled.
    const auto expectAloneInBox = [&](Label* text) {
        EXPECT_THAT(layout->part("box")->getChildren(), testing::ElementsAre(text));
        EXPECT_EQ(text->getDimensions(), (Size{200, 40}));
        EXPECT_EQ(text->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(text->getWorldBoundingBox().width, 200);
        EXPECT_FLOAT_EQ(text->getWorldBoundingBox().height, 40);
    };
    const auto addPlain = [&](const char* part) {
        return LabelUtils::addLabelToTextBox(layout, part, "a", 20, Color3::Black, TextHAlignment::Left,
                                             TextVAlignment::Top);
    };

    expectAloneInBox(addPlain("box"));
    expectAloneInBox(
        LabelUtils::addRichTextToTextBox(layout, "box", "b", 20, "#000000", "#0000ff", TextHAlignment::Left, {}));
    EXPECT_EQ(addPlain("absent"), nullptr);

    // The order matters: without removal "c" joins the rich text "b", which gives two children,
    // and with removal both go, which leaves only the new label.
    for (const bool removeChildren : {false, true}) {
        LabelUtils::addLabelToNullNode(layout, "box", "c", 20, Color3::Black, {}, TextHAlignment::Left, removeChildren);
        EXPECT_EQ(layout->part("box")->getChildrenCount(), removeChildren ? 1 : 2);
    }
}

TEST_F(BoxLayout, AnAnimationEventReportsItsEndOnceAndLeaves) {
    int finishes = 0;
    stage.scene().addChild(AnimationEvent::create("box.bin", "play", [&] { ++finishes; }));

    // The waits reach 0.9 s and then 1.2 s, one on each side of the end at one second.
    stage.wait(0.9f);
    EXPECT_EQ(finishes, 0);
    stage.wait(0.3f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(stage.scene().getChildrenCount(), 0);

    EXPECT_EQ(AnimationEvent::create("absent.bin", "play", [] {}), nullptr);
}

}  // namespace
