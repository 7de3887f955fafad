/*
 * Drives a player directly, without a node or a stage. load() writes a file with one sprite and
 * starts its first animation, at() moves the clock to a frame, and the tests then read the
 * sprite's parameters, its dirty flags and the state of the player. The parameters outlast single
 * steps, so the order of calls within a test matters: events, for instance, depend on where the
 * previous step ended.
 */
#include "animation/AnimationFixture.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "engine/io/Files.h"

using namespace AnimationSpriteParams;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AnimationSpritePlayerTest : public AnimationFixture {
protected:
    /// A file of one sprite, with its first animation started.
    void load(std::vector<TestAnimation> animations) {
        // Copied before the list is moved into the file below.
        const std::string first = animations.front().name;
        writeAnimation(game, Path, {{{"body", "type: Sprite", "x: 7"}}, std::move(animations)});
        // Replaces any earlier player, so one test can load several files in turn.
        player.emplace(AnimationAsset::load(Path));
        // Fills in the base values, such as x 7, that channels write over; it has to come before
        // the start.
        player->initSpriteParams(params);
        player->setAnimation(first, params, false);
    }

    // The result refers into params, so the next call changes what an earlier result shows.
    const SpriteParam& at(float frame) {
        player->updateFrameForce(params, frame);
        return params[0];
    }

    std::optional<AnimationSpritePlayer> player;
    AnimationSpritePlayer::Params params;
};

TEST_F(AnimationSpritePlayerTest, InterpolatesBetweenKeysAndHoldsOutsideThem) {
    struct Case {
        const char* interpolation;
        float frame;
        float expected;
    };
    // All run from value 2 at frame 10 to value 12 at frame 40. Frame 16 is a fifth of the way: 2
    // + 0.2 * 10 = 4. Hermite slopes are taken relative to their key's value, so outValue 10
    // counts as 8 and inValue 12 as 0. Hold jumps exactly on the second key, and an unknown type
    // gives 0.
    const Case cases[] = {
        {"type: Linear", 3, 2},
        {"type: Linear", 16, 4},
        {"type: Linear", 50, 12},
        {"type: Hold", 39.9f, 2},
        {"type: Hold", 40, 12},
        {"type: Hermite, outValue: 2, inValue: 12", 25, 7},
        {"type: Hermite, outValue: 10, inValue: 12", 17.5f, 2 + 10 * 0.15625f + 8 * 0.140625f},
        // The bisection ends at 257/512, not at the middle.
        {"type: Bezier, outFrame: 10, inFrame: -10", 25, 7.0292967f},
        {"type: Bezier, outFrame: 10, inFrame: -10, outValue: 3, inValue: -3", 25, 7.0205082f},
        {"type: 9", 25, 0},
    };
    for (const auto& [interpolation, frame, expected] : cases) {
        load({{"a", 100, {{"body", floatChannel("PositionY", "10, 40", "2, 12", interpolation)}}}});
        EXPECT_NEAR(at(frame).y, expected, 1e-4) << interpolation << " at " << frame;
    }
}

TEST_F(AnimationSpritePlayerTest, ChannelsWriteAndMarkOnlyTheirOwnProperty) {
    const std::string channels = fmt::format(
        R"({0}, {{kind: Hidden, startState: 1, keys: [5, 10, 20]}},
           {{kind: Cell, keys: [0, 12], values_type: UByte, values: {{values: [0, 1]}}}},
           {{kind: Color, keys: [0, 20], interpolations: [{1}], values_type: Color, values: {{values: [
               {{mode: 1, red: 0, green: 255, blue: 10, rate: 0}}, {{mode: 2, red: 255, green: 0, blue: 10, rate: 100}}]}}}})",
        floatChannel("Rotation", "0", "30"), Linear);
    load({{"a", 100, {{"body", channels}}}});

    // startState 1 counts from the first key, at 5, and also before it; the state then flips at 10
    // and at 20. So the part is hidden at 0, shown at 15 and hidden again at 20.
    EXPECT_EQ(at(0).bits, HiddenBit);
    const SpriteParam& param = at(15);
    EXPECT_EQ(param.dirty, DirtyFlag::Rotation | DirtyFlag::Visible | DirtyFlag::Cell | DirtyFlag::Color);
    EXPECT_EQ(param.x, 7);
    // The file's 30 degrees arrive with the opposite sign.
    EXPECT_EQ(param.rotation, -30);
    EXPECT_EQ(param.bits, 0);
    EXPECT_EQ(param.rect, (engine::Rect{32, 0, 32, 16}));
    // Frame 15 is three quarters of the way: red 0.75 * 255 = 191.25 and green 0.25 * 255 = 63.75,
    // both cut to whole numbers. The mode is not blended but stays that of the earlier key.
    EXPECT_THAT((std::array{param.color.mode, param.color.red, param.color.green, param.colorRate}),
                ElementsAre(1, 191, 63, 75));
    EXPECT_EQ(at(20).bits, HiddenBit);
}

TEST_F(AnimationSpritePlayerTest, TheClockWaitsOneUpdateAndThenRunsAtThirtyFramesASecond) {
    load({{"a", 60}});
    // A whole second passes here without moving the clock, so a slow first update cannot skip the
    // start of an animation.
    EXPECT_TRUE(player->update(params, 1));
    EXPECT_EQ(player->getCurrentFrame(), 0);
    player->update(params, 1);
    // With true, an animation that is already running goes on from frame 30. The unknown "b" in
    // the next call is refused and disturbs nothing.
    player->setAnimation("a", params, true);
    EXPECT_FALSE(player->setAnimation("b", params, false));
    EXPECT_EQ(player->getCurrentFrame(), 30);

    at(58.9f);
    EXPECT_TRUE(player->isPlaying());
    // 60 frames count from 0, so the last one is 59 and reaching it ends the animation.
    at(59);
    EXPECT_FALSE(player->update(params, 1));
}

TEST_F(AnimationSpritePlayerTest, ALoopWrapsAtItsLastFrameAndAQueuedAnimationFollowsOnlyAnEnd) {
    load({{"loop", 60, {}, "Loop"}, {"once", 10}, {"still", 1, {}, "Loop"}});
    player->setNextAnimation("still");
    // The loop is 59 frames long, so 59.5 wraps to 0.5. It never ends, so the queued "still" gets
    // no turn.
    at(59.5f);
    EXPECT_EQ(player->getCurrentFrame(), 0.5f);

    player->setAnimation("once", params, false);
    at(9);
    EXPECT_FALSE(player->isPlaying()) << "a start clears the queue";

    player->setAnimation("once", params, false);
    // Queued after the start this time, as a start would have cleared it.
    player->setNextAnimation("still");
    at(9);
    EXPECT_EQ(player->getCurrentAnimationName(), "still");
    // A loop of one frame has a length of zero: each position lands on 0, and it still counts as
    // playing.
    at(5);
    EXPECT_EQ(player->getCurrentFrame(), 0);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(AnimationSpritePlayerTest, EventKeysCountAtBothEndsOfAStepButNotAcrossAWrap) {
    load({{"a",
           11,
           {{"body", "{kind: PositionX, keys: [0, 1, 3, 3, 10], values_type: InstanceEvent, values: {}}"}},
           "Loop"}});
    int events = 0;
    player->setInstanceEventCallback([&](int) { ++events; });
    // Each step begins where the last one ended. 0 to 1 meets the keys 0 and 1; 1 to 1.5 meets key
    // 1 again; 2.9 to 9.7 meets both keys at 3. The step to 10.5 wraps to 0.5 and reports neither
    // 10 nor 0.
    for (const auto& [frame, expected] : {std::pair{1.f, 2}, {1.5f, 1}, {2.9f, 0}, {9.7f, 2}, {10.5f, 0}}) {
        at(frame);
        EXPECT_EQ(std::exchange(events, 0), expected) << frame;
    }
}

TEST_F(AnimationSpritePlayerTest, SettingAFrameStopsThereAndKeepsTheLastEventOnTheWay) {
    load({{"a", 21, {{"body", R"({keys: [3, 8, 15], values_type: EffectEvent,
                                 values: {values: [{seEventHash: 3}, {seEventHash: 8}, {seEventHash: 15}]}})"}}}});
    // The way from 0 to 10 passes the keys 3 and 8, and the later one overwrites the earlier.
    player->setFrame(params, 10);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(params[0].seEventHash, 8);
    // The ratio is held between 0 and 1 and multiplied by the last frame: 0.25 * 20 = 5.
    for (const auto& [ratio, frame] : {std::pair{2.f, 20}, {0.25f, 5}, {-1.f, 0}}) {
        player->setFrameByRatio(params, ratio);
        EXPECT_EQ(player->getCurrentFrame(), frame);
    }
}

TEST_F(AnimationSpritePlayerTest, RefusesFilesThatItCouldNotReadSafely) {
    // Each file breaks one rule. In the first, "b" at index 1 names itself as parent, while a
    // parent must come earlier in the list.
    const std::pair<TestAnimationFile, const char*> cases[] = {
        {{{{"a"}, {"b", "parent: 1"}}}, "before its parent"},
        {{{{"a", "nameIndex: 1"}}}, "no name"},
        {{{{"a", "type: Instance, instance: {file: 0, animation: 1}"}}, {}, {"x"}}, "names no file"},
        {{{{"a", "type: Effect"}}}, "names no file"},
        {{{{"a"}}, {{"n", 9, {{"a", floatChannel("ScaleX", "0, 5", "1")}}}}}, "lack values"},
        {{{{"a"}}, {{"n", 9, {{"a", floatChannel("ScaleX", "5, 0", "1, 2")}}}}}, "out of order"},
    };
    for (const auto& [file, reason] : cases) {
        writeAnimation(game, Path, file);
        EXPECT_EQ(AnimationAsset::load(Path), nullptr);
        EXPECT_THAT(faults.take(), ElementsAre(AllOf(HasSubstr(Path), HasSubstr(reason))));
    }
}

/// Its worth shows under the sanitizers.
TEST_F(AnimationSpritePlayerTest, AnyDamagedByteIsRefusedOrHarmless) {
    load({{"a", 9, {{"body", floatChannel("Cell", "0, 5", "0, 1") + "," + eventChannel(2, "x")}}, "Loop"}});
    const engine::Bytes sound = *engine::Files::read(Path);
    for (std::size_t index = 0; index < sound.size(); ++index) {
        engine::Bytes bytes = sound;
        // Flips two bits of a single byte, so 0 becomes 136; the other bytes stay as they were.
        bytes[index] ^= 0x88;
        if (const auto asset = AnimationAsset::fromBytes(Path, bytes)) {
            player.emplace(asset);
            player->initSpriteParams(params);
            // Started by index, since the damaged byte may lie in the name.
            player->setAnimation(0, params);
            player->remapCell(100, 101);
            player->setFrame(params, 3);
        }
    }
    // Shows that some of the damage was noticed, and takes the faults before TearDown() looks for
    // them.
    EXPECT_FALSE(faults.take().empty());
}

}  // namespace
