#pragma once

#include <cstdint>

#include "foundation/RandomUtils.h"
#include "rules/log/PlantParams.h"

class PlantLogic;

/// Decides what a creature becomes: its kind, its picture variant and whether it sparkles.
class LotteryMachine {
public:
    struct LotResult {
        std::uint32_t funglingId = 0;
        std::uint32_t woodId = 0;
        int rank = 0;               ///< 1 for the plain kind, else the position in the rate table plus 2
        std::uint32_t variant = 0;  ///< 0 for a rare kind
        std::uint32_t flags = 0;    ///< bits of FunglingState::flags
    };

    /// The plain kind, which every creature is until it matures.
    LotResult drawNormalFungling(const PlantLogic& log);
    /// The draw at maturity. Of the parameters only the rare rate counts.
    LotResult drawFunglingId(const PlantLogic& log, const PlantParams& params);
    LotResult drawRareFunglingId(std::uint32_t woodId, int grade);
    bool drawSparklingFlag(std::uint32_t woodId);

private:
    using ChanceDie = RandomUtils::Dice<1, PlantParams::MaxRate>;
    static constexpr int VariantCount = 5;

    /// A rate of 0 does not roll; any other wins at least on a 1.
    static bool rollChance(ChanceDie& die, int rate);

    ChanceDie rareDie_;
    RandomUtils::WeightedDice<std::uint32_t> rareKindPicker_;
    RandomUtils::Dice<1, VariantCount> variantDie_;
    ChanceDie sparkleDie_;
};
