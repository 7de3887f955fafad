/*
 * Checks the odds of the lottery by drawing 20,000 times from a log and comparing the tallies with
 * the expected shares. A test prepares the inventory, food and items first, then calls draw, which
 * runs a frame before it counts.
 */
#include <cmath>

#include "rules/log/LogFixture.h"

namespace {

class Lottery : public LogFixture {
protected:
    static constexpr int Draws = 20'000;

    struct Tally {
        std::map<std::uint32_t, double> kinds;
        std::map<std::uint32_t, double> variants;
        double sparkling = 0;
    };

    static Tally draw(HeadlessPlant& plant) {
        plant.play(0);
        Tally tally;
        for (int i = 0; i < Draws; ++i) {
            const LotteryMachine::LotResult lot = plant->drawFunglingId();
            ++tally.kinds[lot.funglingId];
            ++tally.variants[lot.variant];
            tally.sparkling += lot.flags == Sparkling ? 1 : 0;
        }
        return tally;
    }

    /// Within four standard deviations, which is exact for chances of 0 and 1.
    static auto isShare(double chance) {
        // For a chance of 0.25 this accepts 5000 draws give or take about 245.
        return testing::DoubleNear(Draws * chance, 4 * std::sqrt(Draws * chance * (1 - chance)));
    }
};

TEST_F(Lottery, FrequenciesMatchTheRatesAndWeights) {
    for (const ItemType type : GameEnums::EquipmentTypes) {
        inventory().develop(type, 1, true);
    }
    inventory().harvest(0, 4, false);  // the key kind of grade 2
    HeadlessPlant plant;
    plant->useFood(3);

    // That is 412 / 1024, about 0.40. The weights 10, 5 and 1 split it among kinds 3, 4 and 5, so
    // kind 3 is expected about 5029 times.
    const double rare = (256 + 16 + 140) / 1024.0;  // food, light and base
    Tally tally = draw(plant);
    EXPECT_THAT(tally.kinds[1], isShare(1 - rare));
    EXPECT_THAT(tally.kinds[3], isShare(rare * 10 / 16));
    EXPECT_THAT(tally.kinds[4], isShare(rare * 5 / 16));
    EXPECT_THAT(tally.kinds[5], isShare(rare * 1 / 16));
    // The five shares add up to 1 - rare, so rare kinds are expected under none of these variants.
    for (std::uint32_t variant = 1; variant <= 5; ++variant) {
        EXPECT_THAT(tally.variants[variant], isShare((1 - rare) / 5));
    }
    EXPECT_EQ(tally.sparkling, 0);
}

TEST_F(Lottery, AFullRateIsSureUnlessRaresAreSuppressed) {
    HeadlessPlant plant;
    plant->useFood(4);
    plant->useItem(RareBoost);
    EXPECT_EQ(draw(plant).kinds[3], Draws);

    plant->setMoldWood(true);
    // Drawn directly, because draw would run a frame first and a frame ends the moldy state.
    EXPECT_EQ(plant->drawFunglingId().funglingId, 1u);
    inventory().setSystemFlag(SystemFlag::RareFunglingsSuppressed, true);
    EXPECT_EQ(draw(plant).kinds[1], Draws);
}

TEST_F(Lottery, ACompleteEncyclopediaHasItsOwnSparkleRate) {
    // Both values are percentages. 0.09 % of 1024 is 0.92, which is cut to 0, while 25 % gives 256
    // of 1024.
    game.set("gd/gp.bin", R"({entries: [{name: "SparklingRate", value: 0.09},
                                        {name: "SparklingRateLibraryCompleted", value: 25}]})");
    HeadlessPlant plant;
    EXPECT_EQ(draw(plant).sparkling, 0) << "less than 1 in 1024 is never";
    inventory().getWoodState(0).setLibraryCompleted();
    EXPECT_THAT(draw(plant).sparkling, isShare(0.25));
}

}  // namespace
