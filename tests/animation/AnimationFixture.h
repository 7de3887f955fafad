/*
 * Gives animation tests a game to write files into, a stage and a collector of content faults.
 * show() writes a file at Path, makes a node from it and adds it to the scene. A test that
 * provokes a fault must take() it itself, since TearDown() expects none to be left.
 */
#pragma once

#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "foundation/Hash.h"
#include "support/ContentFaults.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"

/// A stage for hand-made files. A content fault that the test has not taken fails it.
class AnimationFixture : public testing::Test {
protected:
    static constexpr const char* Path = "anim/test.bin";
    static constexpr const char* Linear = "{type: Linear, outFrame: 0, outValue: 0, inFrame: 0, inValue: 0}";

    void TearDown() override { EXPECT_THAT(faults.take(), testing::IsEmpty()); }

    AnimationSpriteNode* show(const TestAnimationFile& file, std::string_view animation = {}) {
        writeAnimation(game, Path, file);
        AnimationSpriteNode* node = AnimationSpriteNode::create(Path, animation);
        stage.scene().addChild(node);
        return node;
    }

    // Doubled braces come out of the format as single ones; keys gets the one frame.
    static std::string eventChannel(int frame, std::string_view effect, std::string_view sound = {}) {
        return fmt::format(
            "{{keys: [{}], values_type: EffectEvent, values: {{values: [{{effectEventHash: {}, "
            "seEventHash: {}}}]}}}}",
            frame, rktlib::fnv1Hash(effect), rktlib::fnv1Hash(sound));
    }

    // Members are destroyed in reverse order, so the stage goes first, while the game and the
    // fault collector still exist.
    TestGame game;
    ContentFaults faults;
    Stage stage;
};
