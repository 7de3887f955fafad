#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Geometry.h"
#include "platform/Settings.h"
#include "support/TemporaryDirectory.h"

/// Before each case, puts the game's managers, the engine's singletons, the clock, the seeds, the seams and the
/// environment back as a fresh process has them, so that the cases of one program pass in any order and with any
/// filter.
class FreshProcess : public testing::EmptyTestEventListener {
public:
    /// Seeds every case's random engines alike, so that a case draws the same numbers whatever ran before it.
    static constexpr std::uint32_t Seed = 20300131;

    /// Takes note of what the program started with.
    FreshProcess();

    void OnTestStart(const testing::TestInfo& test) override;

private:
    void resetEngine();
    void resetSeams();

    engine::Size frameSize_;
    int dpi_ = 0;
    float animationInterval_ = 0;
    std::string assetDirectory_;
    std::vector<std::string> environment_;  ///< each "NAME=value"
    platform::Settings settings_;
    /// Each case writes into a fresh folder of its own in here, where a new process would write nowhere yet.
    TemporaryDirectory writable_;
    int caseCount_ = 0;
};
