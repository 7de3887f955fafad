/*
 * Turns one quest condition into a count and a target. measure sends the types that read a log to
 * measureOnLog and takes the rest from the inventory and its statistics, while measureForDisplay
 * builds on it and changes the few types that the player sees differently. Nothing is stored here,
 * so each call gives the state of the moment, and whoever needs a condition to stay met must
 * remember it.
 */
#include "rules/quests/ClearConditions.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"

namespace ClearConditions {

using enum ClearConditionType;

namespace {

constexpr std::int32_t Percent = 100;
constexpr std::int32_t SecondsPerHour = 3600;

// An id without game data adds nothing, and a creature counts once for each time that its kind
// lists the attribute.
std::int64_t countStandingWithAttribute(const PlantLogic& log, std::int8_t attribute) {
    std::int64_t count = 0;
    for (const std::uint32_t funglingId : log.getFunglingOnPlantIdSet()) {
        if (const auto* kind = GameDataManager::getInstance().findFungling(funglingId)) {
            const auto& attributes = orEmpty(kind->attributes());
            count += std::count(attributes.begin(), attributes.end(), attribute);
        }
    }
    return count;
}

// Finds the largest group of one kind, leaving out the normal and the dry kind. Two of one rare
// kind, one of another and three normal ones give 2; with only normal or dry ones the result is 0.
std::int64_t countCommonestRareKind(const PlantLogic& log) {
    const auto& standing = log.getFunglingOnPlantIdSet();
    std::size_t most = 0;
    for (const std::uint32_t funglingId : standing) {
        if (funglingId != PlantLogic::getNormalFunglingId() && funglingId != PlantLogic::getDryFunglingId()) {
            most = std::max(most, standing.count(funglingId));
        }
    }
    return static_cast<std::int64_t>(most);
}

Tally measureOnLog(const ClearCondition& condition, const PlantLogic* log) {
    const std::int32_t p0 = parameter(condition, 0);
    // These two types name their subject first and the target second, so parameters 12 and 3 ask
    // for three of fungling 12; the other log types have the target first.
    const bool hasSubject = condition.type() == FunglingOnLog || condition.type() == AttributeOnLog;
    const std::int32_t target = hasSubject ? parameter(condition, 1) : p0;
    if (log == nullptr) {
        return {0, target};
    }
    switch (condition.type()) {
        case FunglingOnLog: return {static_cast<std::int64_t>(log->getFunglingOnPlantIdSet().count(p0)), target};
        case AttributeOnLog: return {countStandingWithAttribute(*log, static_cast<std::int8_t>(p0)), target};
        case SameKindOnLog: return {countCommonestRareKind(*log), target};
        case FunglingsOnLog: return {std::ssize(log->getFunglingOnPlantIdSet()), target};
        // readsLog lets only LifeSupportTime through to here; its time is cut to whole seconds.
        default: return {static_cast<std::int64_t>(log->getLifeSupportContinuousTime()), target};
    }
}

std::int64_t percentOfKindsFound(std::uint32_t woodId) {
    const Inventory& inventory = Inventory::getInstance();
    // At least 1, so that a wood without kinds does not divide by zero. With 8 kinds and 6 found
    // the result is 100 / 8 * 6 = 75.
    const auto kinds = static_cast<float>(std::max(inventory.getNumberOfFunglingKindForWood(woodId), 1u));
    const auto found = static_cast<float>(inventory.getNumberOfHarvestedFunglingKindForWood(woodId));
    return static_cast<std::int64_t>(Percent / kinds * found);
}

}  // namespace

std::int32_t parameter(const ClearCondition& condition, unsigned index) {
    const auto& params = orEmpty(condition.params());
    return index < params.size() ? params[index] : 0;
}

bool readsLog(ClearConditionType type) {
    return countsStanding(type) || type == LifeSupportTime;
}

bool countsStanding(ClearConditionType type) {
    return isVolatile(type) || type == FunglingsOnLog;
}

// FunglingsOnLog is left out although it counts what stands: once reached, its flag outlasts the
// pass.
bool isVolatile(ClearConditionType type) {
    return type == FunglingOnLog || type == AttributeOnLog || type == SameKindOnLog;
}

Tally measure(const ClearCondition& condition, const PlantLogic* log) {
    if (readsLog(condition.type())) {
        return measureOnLog(condition, log);
    }
    Inventory& inventory = Inventory::getInstance();
    const Statistics& statistics = inventory.getGamePlayStatistics();
    const std::int32_t p0 = parameter(condition, 0);
    const std::int32_t p1 = parameter(condition, 1);
    // Counts that belong to one subject, such as a fungling or a medal type, name it in p0 and
    // have the target in p1; plain totals have the target in p0. WoodCompletion and ItemOwned are
    // yes or no, so their target is 1.
    switch (condition.type()) {
        case DaysPlayed: return {statistics.getNumberOfDays(), p0};
        case CumulativeFp: return {inventory.getCumulativeTotalFp(), p0};
        case FunglingHarvests: return {inventory.getNumberOfHarvestsByFunglingId(p0), p1};
        case AttributeHarvests: return {inventory.getNumberOfHarvestsByAttr(static_cast<std::uint8_t>(p0)), p1};
        case TotalHarvests: return {inventory.getTotalNumberOfFunglings(), p0};
        case Medals: return {inventory.getNumberOfSpecificMedals(static_cast<GameEnums::MedalType>(p0)), p1};
        case FoodsUsed: return {statistics.getNumberOfUsingFoods(), p0};
        case WoodMolded: return {statistics.getNumberOfMoldedWoods(), p0};
        case WoodCompletion: return {inventory.getWoodState(p0).isLibraryCompleted(), 1};
        case ItemOwned: return {inventory.getItemState(static_cast<GameEnums::ItemType>(p0), p1).isOwned(), 1};
        case DevelopedEquipments: return {inventory.getNumberOfDevelopedEquipments(), p0};
        case OtasukeUsed: return {inventory.getJiiOtasukeState().getTotalNumberOfOtasukeCount(), p0};
        case ItemUsed: return {inventory.getNumberOfItemUsed(p0), p1};
        case Replantings: return {statistics.getNumberOfReplantings(), p0};
        case ReplantingsToOrigin: return {statistics.getNumberOfReplantingsToOrigin(), p0};
        case Backups: return {statistics.getNumberOfBackups(), p0};
        case ItemTypeUsed: return {inventory.getNumberOfItemTypeUsed(static_cast<std::uint8_t>(p0)), p1};
        // An unlisted type gives 0 of 1, which is never reached.
        default: return {};
    }
}

Tally measureForDisplay(const ClearCondition& condition, const PlantLogic* log) {
    switch (condition.type()) {
        case WoodMolded: return {};
        case WoodCompletion: return {percentOfKindsFound(parameter(condition, 0)), Percent};
        case LifeSupportTime: {
            // Both numbers are cut to whole hours: 9000 of 14400 seconds is shown as 2 of 4.
            const Tally seconds = measure(condition, log);
            return {seconds.count / SecondsPerHour, seconds.target / SecondsPerHour};
        }
        default: return measure(condition, log);
    }
}

}  // namespace ClearConditions
