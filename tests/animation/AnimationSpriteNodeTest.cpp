/*
 * Puts hand-made files on the stage and checks the node from outside: rendered pixels, geometry of
 * parts, hit tests, nested clocks and reported faults. Files name parts, animations and channels
 * in short snippets, and other files through a list of names. Stage updates run at 60 a second and
 * animations at 30 frames a second, so two updates make one animation frame.
 */
#include "animation/AnimationFixture.h"
#include "animation/CustomSprite.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "engine/render/RenderTexture.h"

using namespace engine;
using DirtyFlag = AnimationSpriteNode::DirtyFlag;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* Touchable = "type: Sprite, flags: 16";
// Both numbers index the name list given as the file's third member: with {"inner", "blink"} this
// plays "blink" from "inner".
constexpr const char* Nested = "type: Instance, instance: {file: 0, animation: 1}";

class AnimationSpriteNodeTest : public AnimationFixture {
protected:
    // Draws the scene into a picture of one pixel over opaque black, so a point that nothing
    // covers reads as black.
    Color4 pixelAt(Vec2 point) {
        RenderTexture shot(Rect::of(point, {1, 1}), {0, 0, 0, 255});
        shot.add(stage.scene());
        return shot.takeImage().at(0, 0);
    }

    void writeInner() {
        writeAnimation(game, "anim/inner.bin",
                       {{{"inner_root"}, {"face", Touchable}}, {{"normal", 99}, {"blink", 99}}});
    }
};

TEST_F(AnimationSpriteNodeTest, PlaysOnStageWithTheExpectedPixels) {
    auto* node = show({{{"root"}, {"body", "type: Sprite"}, {"hat", "type: Sprite, parent: 1", "y: 16, cell: 1"}},
                       {{"slide", 11, {{"body", floatChannel("PositionX", "0, 10", "0, 100")}}}}});
    // The first update only starts the clock; the other ten make 5 animation frames, halfway from
    // 0 to 100, so the body stands at x 50.
    stage.frames(11);
    EXPECT_EQ(pixelAt({50, 0}), (Color4{255, 0, 0}));
    EXPECT_EQ(pixelAt({50, 28}), (Color4{0, 255, 0})) << "a child is placed from its parent's anchor";
    // The body is 32 wide and centred on x 50, so it covers 34 to 66 and this point lies outside.
    EXPECT_EQ(pixelAt({30, 0}), (Color4{0, 0, 0}));

    auto* body = node->part<CustomSprite>("body");
    body->setColor({0, 0, 255});
    body->setColorRate(1);
    // Sets the rect it already has, to show that doing so does not lose the colour just given.
    body->setTextureRect(body->getTextureRect());
    EXPECT_EQ(pixelAt({50, 0}), (Color4{0, 0, 255}));

    // The restart brings the body back to x 0 and drops the blue. The grey expected below is that
    // of red, 0.299 * 255 = 76; blue would give 29.
    node->setAnimation("slide");
    node->setShader(ShaderUtils::ShaderType::Grayscale);
    // This value is expected to leave the grey shader in place.
    node->setShader(static_cast<ShaderUtils::ShaderType>(5));
    EXPECT_EQ(pixelAt({0, 0}), (Color4{76, 76, 76}));
}

TEST_F(AnimationSpriteNodeTest, AppliesBaseValuesWithMirroredAnchorsAndCornerOffsets) {
    auto* node =
        show({{{"root", "type: 5", "scaleX: 2"},
               {"flipped", "type: Sprite", "cell: 1, bits: 4, anchorOffsetX: 0.25, opacity: 1.2"},
               {"bent", "type: Sprite",
                "vertex: {topLeftX: 1, topLeftY: 2, bottomLeftX: 0, bottomLeftY: 0, topRightX: 0, topRightY: 0,"
                "bottomRightX: 3, bottomRightY: 4}"}}});
    EXPECT_EQ(node->part("flipped")->getAnchorPoint(), (Vec2{0.75f, 1}));
    // 1.2 * 255 is 306, which cut down to a byte would come out as 50, nearly transparent.
    EXPECT_EQ(node->part("flipped")->getOpacity(), 255) << "an overshoot must not wrap round";
    const Quad& quad = node->part<Sprite>("bent")->getQuad();
    // Offsets are added to the corners of the 32 by 32 cell: top left (0, 32) + (1, 2) gives (1,
    // 34), bottom right (32, 0) + (3, 4) gives (35, 4).
    EXPECT_THAT((std::array{quad.topLeft.x, quad.topLeft.y, quad.bottomRight.x, quad.bottomRight.y}),
                ElementsAre(1, 34, 35, 4));
    EXPECT_EQ(node->part("bent")->getLocalZOrder(), 10);
    EXPECT_EQ(node->getRelativeRect(), (Rect{-32, -32, 64, 64}));
}

TEST_F(AnimationSpriteNodeTest, AMaskLeavesAPropertyToTheCallerExceptOnTheFirstPart) {
    auto* node = show({{{"root"}, {"a", "", "x: 5"}}});
    for (const char* name : {"root", "a"}) {
        node->disableUpdating(name, DirtyFlag::Visible);
        node->part(name)->setVisible(false);
        node->part(name)->setPositionX(99);
    }
    // Masking an unknown part is silent; a fault here would fail the test in TearDown().
    node->disableUpdating("absent", DirtyFlag::Visible);
    // The restart writes the base values again. Only Visible is masked, so x goes from 99 back to
    // 5, while "a" stays hidden and "root" reappears in spite of its mask.
    node->setAnimation("normal");
    EXPECT_TRUE(node->part("root")->isVisible());
    EXPECT_FALSE(node->part("a")->isVisible());
    EXPECT_EQ(node->part("a")->getPositionX(), 5);
}

TEST_F(AnimationSpriteNodeTest, RemapsShowAtOnceAndReplacedTexturesAtTheNextStart) {
    auto* node = show({{{"body", "type: Sprite"}}});
    const auto rect = [&] { return node->part<Sprite>("body")->getTextureRect(); };
    // 999 names no cell, so the part keeps the one it has.
    node->remapCell(100, 999);
    EXPECT_EQ(rect(), (Rect{0, 0, 32, 32}));
    node->remapCell(100, 101);
    EXPECT_EQ(rect(), (Rect{32, 0, 32, 16}));

    game.writeAsset("other.png", Image({256, 32}).encodePng());
    node->replaceTexture("atlas.png", "other.png");
    EXPECT_EQ(rect(), (Rect{32, 0, 32, 16}));
    node->setAnimation("normal");
    // The rect is scaled to the new picture's size: twice as wide and half as high turns (32, 0,
    // 32, 16) into (64, 0, 64, 8).
    EXPECT_EQ(rect(), (Rect{64, 0, 64, 8}));
    node->cancelAllRemapCells();
    EXPECT_EQ(rect(), (Rect{0, 0, 64, 16}));
}

TEST_F(AnimationSpriteNodeTest, NestedPartsRunTheirOwnClockUntilAKeyOrAResetRestartsThem) {
    writeInner();
    auto* node = show({{{"root"}, {"a", Nested}, {"b", "type: Instance, instance: {file: 0, animation: 2}"}},
                       {{"normal", 99, {{"a", "{keys: [20], values_type: InstanceEvent, values: {}}"}}}},
                       {"inner", "blink", "absent"}});
    auto* a = node->part<AnimationSpriteNode>("a");
    // "b" asks for "absent", which the inner file lacks, and falls back to its first animation.
    EXPECT_EQ(node->part<AnimationSpriteNode>("b")->getCurrentAnimationName(), "normal");
    EXPECT_EQ(node->getNodeByName("face"), nullptr);
    EXPECT_EQ(node->getNodeByNameRecursive("face"), a->part("face"));
    EXPECT_EQ(AnimationSpriteNode::findPartName(*a), "a");

    stage.frames(51);
    // 51 updates are one of waiting and 25 frames of play. The key at 20 restarts "a", which
    // leaves 5 frames, less the half frame of its own waiting update.
    EXPECT_NEAR(a->getPlayer().getCurrentFrame(), 4.5, 1) << "restarted at frame 20 of 25";

    a->setAnimation("normal");
    // With false the nested part keeps the animation it was given by hand; with true it returns to
    // the one its file names.
    node->setAnimation("normal", false);
    EXPECT_EQ(a->getCurrentAnimationName(), "normal");
    node->setAnimation("normal", true);
    EXPECT_EQ(a->getCurrentAnimationName(), "blink");
}

TEST_F(AnimationSpriteNodeTest, OnlyItsOwnTouchableSpritesThatCanBeSeenAreHit) {
    writeInner();
    auto* node = show({{{"root"}, {"plate", Touchable}, {"decor", "type: Sprite", "x: 100"}, {"sub", Nested, "x: 200"}},
                       {{"normal"}},
                       {"inner", "normal"}});
    node->setPosition(10, 20);
    // The plate reaches 16 to each side of (10, 20), and its far corner (26, 36) still counts as
    // inside.
    EXPECT_TRUE(node->isHit(26, 36));
    EXPECT_FALSE(node->isHit(26.5f, 36));
    EXPECT_FALSE(node->isHit(110, 20));
    // The nested "face" is touchable, but a nested file's sprites do not count for the outer node.
    EXPECT_FALSE(node->isHit(210, 20));
    EXPECT_THAT(node->getTouchableParts(), ElementsAre(testing::FieldsAre("plate", Rect{-6, 4, 32, 32})));

    node->setOpacity(19);
    EXPECT_FALSE(node->isHit(10, 20));
    // 20 is the lowest opacity at which a node can be hit.
    node->setOpacity(20);
    EXPECT_TRUE(node->isHit(10, 20));
    stage.scene().setVisible(false);
    EXPECT_FALSE(node->isHit(10, 20));
}

TEST_F(AnimationSpriteNodeTest, LeavingTheStageDropsItsListeners) {
    // The reference keeps the node alive after its removal, so that its listener list can still be
    // read.
    const RefPtr<AnimationSpriteNode> node = show({{{"root"}}});
    node->addTouchListener();
    node->removeFromParent(false);
    EXPECT_TRUE(node->getEventListeners().empty());
}

TEST_F(AnimationSpriteNodeTest, WhatTheCodeCountsOnIsReportedAndStoodInFor) {
    auto* node = show({{{"root"}}});
    // Asking whether something exists may fail silently, whereas the calls further down count on
    // it and each report a fault.
    EXPECT_FALSE(node->hasAnimation("enter"));
    EXPECT_EQ(node->getNodeByName("title"), nullptr);
    EXPECT_THAT(faults.take(), testing::IsEmpty());

    EXPECT_FALSE(node->setAnimation("enter"));
    node->setNextAnimation("leave");
    // Held weakly, so the check after three frames shows that something else keeps the substitute
    // node alive.
    const WeakPtr<Node> title = node->part("title");
    auto* mistyped = node->part<AnimationSpriteNode>("root");
    EXPECT_THAT(faults.take(),
                ElementsAre(HasSubstr("test.bin has no animation \"enter\""), HasSubstr("\"leave\""),
                            HasSubstr("test.bin has no part \"title\""), HasSubstr("not a nested file")));
    stage.frames(3);
    EXPECT_NE(title.get(), nullptr);
    EXPECT_EQ(mistyped->getNumberOfNodes(), 0);
    EXPECT_FALSE(node->isPlaying()) << "a missing follower must not keep a waiting caller waiting";
}

TEST_F(AnimationSpriteNodeTest, AFileIsReadOnceAndABadOneGivesNull) {
    show({{{"root"}}});
    // Overwritten behind the loader's back: the next create() still succeeds because the file is
    // not read again.
    game.writeAsset(Path, "no longer an animation");
    EXPECT_NE(AnimationSpriteNode::create(Path), nullptr);

    writeAnimation(game, "anim/self.bin", {{{"again", Nested}}, {{"normal"}}, {"self", "normal"}});
    // Path gave a node just before and gives null now, so the writeAnimation() in between has made
    // files be read afresh. "self" is refused because it nests itself.
    for (const char* path : {Path, "anim/absent.bin", "anim/self.bin"}) {
        EXPECT_EQ(AnimationSpriteNode::create(path), nullptr);
        EXPECT_THAT(faults.take(), ElementsAre(HasSubstr(path)));
    }
}

}  // namespace
