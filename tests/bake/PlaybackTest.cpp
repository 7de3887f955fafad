/*
 * Bakes small SVG pictures and a YAML layout into asset files, plays the result on a real
 * AnimationSpriteNode and reads single rendered pixels back. show comes first in both tests, since
 * it bakes, points the file system at the output and puts the node on the stage. The colour and
 * hit checks then work on that node, in coordinates whose y axis points up, unlike the SVG's.
 */
#include "animation/AnimationSpriteNode.h"
#include "bake/BakeFixture.h"
#include "bake/layout/LayoutStep.h"
#include "engine/io/Files.h"
#include "foundation/Hash.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr Color4 Clear{0, 0, 0, 0};
constexpr Color4 Red{255, 0, 0, 255};
constexpr Color4 Green{0, 255, 0, 255};
constexpr Color4 Blue{0, 0, 255, 255};

/// Baked files on the real node and renderer, where the two sides' ideas of axes, anchors and curves must agree.
class PlaybackTest : public BakeFixture {
protected:
    // An ASSERT here returns from show alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE;
    // otherwise they would go on with a null node.
    void show(const std::string& layout) {
        put("art/flag.svg", R"(<!-- params: {fill: red} -->
<svg viewBox="-4 -40 24 40"><rect x="-4" y="-40" width="8" height="40" fill="blue"/>
<rect x="4" y="-40" width="16" height="12" fill="$fill"/></svg>)");
        put("art/frame.svg", R"(<svg viewBox="0 0 24 24"><rect width="24" height="24" fill="red"/>
<rect x="4" y="4" width="16" height="16" fill="lime"/></svg>)");
        put("layouts/a/x.yaml", layout);
        ASSERT_EQ(errorsOf(bake::addLayoutTasks), "");
        Files::setAssetDirectory(assetFolder());
        node = AnimationSpriteNode::create("gr/anim/a/x.bin", "");
        ASSERT_NE(node, nullptr);
        stage.scene().addChild(node);
    }

    Color4 colorAt(float x, float y) { return pixelAt(renderToImage(*node, Rect::of({x, y}, {1, 1})), 0, 0); }

    Stage stage;
    AnimationSpriteNode* node = nullptr;
};

TEST_F(PlaybackTest, APictureStandsOnItsAnchorAndTurnsClockwise) {
    ASSERT_NO_FATAL_FAILURE(show(R"(
x:
  cells: {plain: flag, 7: {art: flag, fill: lime}}
  parts: [{name: flag, picture: plain, at: [100, 0]}]
  animations:
    fall: {flag: {rotate: {0: 0, 6 smooth: 90}}}
    flash: {flag: {tint: {0: ['#0f0', 0], 10 in: ['#0f0', 1]}}}
)"));
    // The SVG origin is the foot of the pole and lands on (100, 0). The red cloth spans 4 to 20
    // across and 28 to 40 up, so (112, 34) hits it.
    EXPECT_THAT(colorAt(100, 2), IsColor(Blue));
    EXPECT_THAT(colorAt(100, -3), IsColor(Clear));
    EXPECT_THAT(colorAt(112, 34), IsColor(Red));

    stage.wait(0.3F);
    EXPECT_FALSE(node->isPlaying());
    // A clockwise quarter turn takes the offset (12, 34) to (34, -12), the same spot on the cloth.
    EXPECT_THAT(colorAt(134, -12), IsColor(Red));
    node->remapCell(rktlib::fnv1Hash("plain"), 7);
    EXPECT_THAT(colorAt(134, -12), IsColor(Green));

    node->setAnimation("flash", false);
    node->setFrame(5);
    // 31.5% of 255 is 80 of green, which leaves 175 of the blue.
    EXPECT_THAT(colorAt(100, 20), IsColor(Color4{0, 80, 175, 255})) << "easing in has come 31.5% of the way";
}

TEST_F(PlaybackTest, ASlicedPictureKeepsItsBorderAndIsTouchedAllOver) {
    ASSERT_NO_FATAL_FAILURE(show("x: {parts: [{picture: frame, slice: 8, size: [200, 60], anchor: 0, touch: true}]}"));
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{198, 58}, Vec2{100, 58}}) {
        EXPECT_THAT(colorAt(corner.x, corner.y), IsColor(Red));
        EXPECT_TRUE(node->isHit(corner.x, corner.y));
    }
    // The red border is 4 wide at both ends. The points at 7, 8, 191 and 192 straddle the slice
    // seams, where a gap or a stretched border would show.
    for (const float x : {5.F, 7.F, 8.F, 100.F, 191.F, 192.F, 194.F}) {
        EXPECT_THAT(colorAt(x, 30), IsColor(Green)) << x;
    }
    EXPECT_FALSE(node->isHit(201, 30));
}

}  // namespace
