/*
 * Checks effects made three ways: straight from the EffectCache, from an event key and as parts of
 * an animation. The fixture writes a short burst, an endless mist and a flash animation, then
 * loads a list that names them. Lifetimes are what most tests turn on: a burst emits for 0.1
 * seconds and its particles live for 0.5, so it has run out after about 0.6.
 */
#include <set>

#include "animation/AnimationFixture.h"
#include "animation/effects/AnimationEffect.h"
#include "animation/effects/EffectCache.h"
#include "animation/effects/OrbEffect.h"
#include "animation/particles/QuadParticleSystem.h"
#include "foundation/sound/SoundManager.h"
#include "platform/recording/RecordingServices.h"

using namespace engine;
using rktlib::mod::ParticleSystem;

namespace {

class EffectsTest : public AnimationFixture {
protected:
    EffectsTest() {
        writeParticles(game, "anim/burst.bef", "duration: 0.1, emissionRate: 60, life: 0.5, position: {x: 1, y: 2}");
        writeParticles(game, "anim/mist.bef", "duration: -1, emissionRate: 10, life: 2");
        writeAnimation(game, "anim/flash.bin", {{{"root"}}, {{"a_once", 10}, {"b_loop", 10, {}, "Loop"}}});
        // "Burst" is listed twice and the first entry counts: the mist of the second would never
        // run out, and the test below expects a burst to leave.
        game.set(EffectCache::EffectListPath, "EffectList.fbs", R"({entries: [
            {name: "Burst", path: "anim/burst.bef", positionType: 1}, {name: "Flash", path: "anim/flash.bin", kind: 7},
            {name: "Burst", path: "anim/mist.bef"}]})");
        // Has to follow the writing of the list that it reads.
        cache.preloadEffects();
    }

    EffectCache& cache = EffectCache::getInstance();
};

TEST_F(EffectsTest, EffectsStartAtOnceAndLeaveWhenTheyHaveRunOut) {
    Node* kept = cache.createEffect("Burst", false);
    Node* looping = AnimationEffect::create("anim/flash.bin", "b_loop");
    for (Node* effect : {kept, looping, cache.createEffect("Burst", true), cache.createEffect("Flash", false)}) {
        stage.scene().addChild(effect);
    }
    // A sixth of a second: the flash needs about 0.3 and the burst 0.6, so all four are still
    // there.
    stage.frames(10);
    EXPECT_EQ(stage.scene().getChildrenCount(), 4);
    EXPECT_EQ(dynamic_cast<ParticleSystem&>(*kept).getPositionType(), ParticleSystem::PositionType::Relative);
    stage.wait(1);
    // With false a spent burst stays on the stage, but the flash leaves when its animation ends,
    // even though it was made with false too.
    EXPECT_THAT(stage.scene().getChildren(), testing::ElementsAre(kept, looping));

    EXPECT_EQ(cache.createEffect(rktlib::EmptyHash, true), nullptr);
    EXPECT_EQ(AnimationEffect::create("anim/absent.bin", "normal"), nullptr);
    // Both calls gave null, but only one of them reported a fault.
    EXPECT_EQ(faults.take().size(), 1);
}

TEST_F(EffectsTest, AnEventKeyPlaysItsSoundAndStartsItsEffectAtThePartsAnchor) {
    // Stands in for the device and notes each sound played; it is set up before the sound manager
    // starts.
    const platform::RecordingServices device;
    game.set("bank", "SoundBank.fbs", R"({effects: [{name: "Pop", wave: []}]})");
    rktlib::SoundManager::getInstance().initialize();
    rktlib::SoundManager::getInstance().loadBank("bank");

    auto* node = show({{{"body", "type: Sprite"}}, {{"normal", 30, {{"body", eventChannel(5, "Burst", "Pop")}}}}});
    // Stops short of the key at 5, so nothing may start yet; the move to 6 then passes it.
    node->setFrame(4);
    EXPECT_EQ(node->part("body")->getChildrenCount(), 0);
    node->setFrame(6);
    EXPECT_THAT(device.audio->played, testing::ElementsAre("Pop"));
    ASSERT_EQ(node->part("body")->getChildrenCount(), 1);
    // The anchor of the 32 by 32 body lies at (16, 16), and the burst's own position (1, 2) is
    // added to it.
    EXPECT_EQ(node->part("body")->getChildren()[0]->getPosition(), (Vec2{17, 18}));
}

TEST_F(EffectsTest, EndlessPartsAppearInFullFlowAndFiniteOnesFollowTheAnimation) {
    auto* node = show({{{"root"},
                        {"mist", "type: Effect, effect: {file: 0, positionType: 2}"},
                        {"burst", "type: Effect, effect: {file: 1, positionType: 2}"}},
                       {{"normal"}},
                       {"mist", "burst"}});
    auto* burst = node->getNodeByName<ParticleSystem>("burst");
    // 10 particles a second that live for 2 seconds level off at 20, and the count is there before
    // any time has passed.
    EXPECT_NEAR(node->getNodeByName<ParticleSystem>("mist")->getParticleCount(), 20, 1);
    // Past the 0.1 seconds of emission but within the particles' life, so some are left while the
    // system is no longer active.
    stage.wait(0.2f);
    EXPECT_GT(burst->getParticleCount(), 0);
    EXPECT_FALSE(burst->isActive());
    node->setAnimation("normal");
    EXPECT_TRUE(burst->isActive());
    stage.wait(1);
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(EffectsTest, TheOrbKeepsPickingAmongItsSixAnimations) {
    // "first" is not among the orb's animations, so seeing it would fail the test: the orb has to
    // pick from the very start.
    TestAnimationFile file{{{"root"}}, {{"first"}}};
    for (const std::string_view name : OrbEffect::AnimationList) {
        // Two frames make each animation end quickly, so 1000 updates leave room for hundreds of
        // picks.
        file.animations.push_back({std::string(name), 2});
    }
    writeAnimation(game, OrbEffect::OrbAnimPath, file);
    OrbEffect* orb = OrbEffect::create();
    stage.scene().addChild(orb);

    std::set<std::string_view> seen;
    for (int frame = 0; frame < 1000; ++frame, stage.frames()) {
        seen.insert(dynamic_cast<AnimationSpriteNode&>(*orb->getChildren()[0]).getCurrentAnimationName());
    }
    // The set is sorted, so this also relies on AnimationList being in alphabetical order.
    EXPECT_THAT(seen, testing::ElementsAreArray(OrbEffect::AnimationList));
}

}  // namespace
