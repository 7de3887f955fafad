/*
 * Gives log tests a common base. They change tables through game, read what the services recorded
 * through device, and reach the player's global state through the static helpers. Both members are
 * built before the constructor body runs.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Entropy.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "support/HeadlessPlant.h"
#include "support/TestGame.h"

using namespace std::chrono_literals;
using GameEnums::ItemType;
using GameObject::StateId;

/// The miniature game on a fixed date and seed. Adjust its tables before the first log is made.
class LogFixture : public testing::Test {
protected:
    // Values count up from 1 and serve as item ids in the tables, so MoldCure is 6 and the order
    // matters.
    enum Item : std::uint32_t { Nutrient = 1, RareBoost, MoldBoost, LifeSupport, MoldSpores, MoldCure };
    static constexpr std::uint32_t Locked = FunglingState::LockedFlag;
    static constexpr std::uint32_t Sparkling = FunglingState::SparklingFlag;

    LogFixture() {
        engine::Entropy::replay(1);
        engine::Clock::pin(std::chrono::sys_days(2030y / 1 / 31));
    }

    static Inventory& inventory() { return Inventory::getInstance(); }
    static void finishTutorial() { inventory().setSystemFlag(SystemFlag::TutorialFinished, true); }

    TestGame game;
    platform::RecordingServices device;
};
