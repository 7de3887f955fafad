/*
 * Rolls dice to settle a creature's kind, picture variant and sparkle. The draw at maturity picks
 * between a rare kind and the plain one by the rare rate, then rolls separately for the sparkle,
 * so either can get the flag. The log and the inventory decide which odds apply.
 */
#include "rules/log/LotteryMachine.h"

#include <algorithm>

#include "foundation/Hash.h"
#include "foundation/data/GenericParameters.h"
#include "foundation/data/WoodParamUtils.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"

namespace {

constexpr int PlainRank = 1;
constexpr int FirstRareRank = 2;

constexpr std::uint32_t SparklingRate = rktlib::fnv1Hash("SparklingRate");
constexpr std::uint32_t SparklingRateLibraryCompleted = rktlib::fnv1Hash("SparklingRateLibraryCompleted");

}  // namespace

LotteryMachine::LotResult LotteryMachine::drawNormalFungling(const PlantLogic& log) {
    return {.funglingId = PlantLogic::getNormalFunglingId(),
            .woodId = log.getWoodId(),
            .rank = PlainRank,
            .variant = static_cast<std::uint32_t>(variantDie_())};
}

LotteryMachine::LotResult LotteryMachine::drawFunglingId(const PlantLogic& log, const PlantParams& params) {
    // A moldy log or the suppressing flag rules out rares whatever the rate, even at
    // PlantParams::MaxRate.
    const bool allowsRares =
        !log.isWoodMolded() && !Inventory::getInstance().getSystemFlag(SystemFlag::RareFunglingsSuppressed);
    const bool isRare = allowsRares && rollChance(rareDie_, static_cast<int>(params.getRareRate()));

    LotResult result = isRare ? drawRareFunglingId(log.getWoodId(), log.getGrade()) : drawNormalFungling(log);
    if (drawSparklingFlag(log.getWoodId())) {
        result.flags |= FunglingState::SparklingFlag;
    }
    return result;
}

LotteryMachine::LotResult LotteryMachine::drawRareFunglingId(std::uint32_t woodId, int grade) {
    const std::vector<std::uint32_t> ids = WoodParamUtils::getFunglingRateIdsForGrade(woodId, grade);
    // Ids and weights must run in parallel, since the index drawn from the weights is looked up in
    // the ids. Index 0 gives rank 2, index 3 gives rank 5.
    rareKindPicker_.assign(ids, WoodParamUtils::getFunglingRateWeightsForGrade(woodId, grade));
    const std::size_t position = rareKindPicker_.getRandomIndex();
    return {.funglingId = ids.at(position), .woodId = woodId, .rank = FirstRareRank + static_cast<int>(position)};
}

bool LotteryMachine::drawSparklingFlag(std::uint32_t woodId) {
    const bool isCompleted = Inventory::getInstance().getWoodState(woodId).isLibraryCompleted();
    const float percent =
        GenericParameters::getInstance().getValue(isCompleted ? SparklingRateLibraryCompleted : SparklingRate, 0);
    // Turns a percentage into a share of MaxRate: 50 becomes half of it. The cast cuts off
    // fractions, so a tiny percentage can end as 0 and then cannot win.
    return rollChance(sparkleDie_, static_cast<int>(percent / 100 * PlantParams::MaxRate));
}

bool LotteryMachine::rollChance(ChanceDie& die, int rate) {
    return rate != 0 && die() <= std::max(rate, 1);
}
