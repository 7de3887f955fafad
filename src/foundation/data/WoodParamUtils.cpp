/*
 * Looks up a wood's grade tables in the game data and answers questions about them. Queries for
 * one grade pass through getGradeParam(), which checks the range, and getFunglingRateData(), which
 * picks one of the grade's two tables by the harvest count in the inventory. Entry numbers 1 and 2
 * need no table; from 3 on they index the weight list. Nothing is cached here, so an answer can
 * change after a harvest.
 */
#include "foundation/data/WoodParamUtils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/data/GameDataManager.h"
#include "rules/inventory/Inventory.h"

using GameData::WoodParam::GradeParam;
using GameData::WoodParam::RateTable;

namespace {

/// The entry number that position 0 of a rate table stands for; the two before it are the wood's common kinds.
constexpr int FirstRareEntryNumber = 3;

bool isCommonEntry(int entryNumber) {
    return entryNumber >= 1 && entryNumber < FirstRareEntryNumber;
}

const DataList<GradeParam>& getGrades(std::uint32_t woodId) {
    return orEmpty(GameDataManager::getInstance().getWoodParam(woodId).grades());
}

// Falls back to the first table when a grade has no second one, so the first must then be present.
const RateTable& getBestRates(const GradeParam& grade) {
    return grade.rates_after_key() != nullptr ? *grade.rates_after_key() : *grade.rates();
}

// Entry 3 reads position 0 and entry 5 position 2; entry 0 gives -3 and is refused before the list
// is indexed. A weight of 0 counts as absent.
bool hasWeight(const RateTable& rates, int entryNumber) {
    const auto& weights = orEmpty(rates.weights());
    const int position = entryNumber - FirstRareEntryNumber;
    return position >= 0 && position < static_cast<int>(weights.size()) && weights[position] > 0;
}

}  // namespace

const GradeParam& WoodParamUtils::getGradeParam(std::uint32_t woodId, int grade) {
    const auto& grades = getGrades(woodId);
    if (grade < 1 || grade > static_cast<int>(grades.size())) {
        throw std::out_of_range(fmt::format("Wood {} has no grade {}", woodId, grade));
    }
    return *grades[grade - 1];
}

const RateTable& WoodParamUtils::getFunglingRateData(std::uint32_t woodId, int grade) {
    const GradeParam& param = getGradeParam(woodId, grade);
    const std::uint32_t keyId = param.key_fungling_id();
    // A key id of 0 means that no key is set, and the inventory is then not asked.
    const bool hasKey = keyId != 0 && Inventory::getInstance().getFunglingHarvestState(keyId).getNumberOfHarvests() > 0;
    return hasKey ? getBestRates(param) : *param.rates();
}

std::vector<std::uint32_t> WoodParamUtils::getFunglingRateIds(std::uint32_t woodId) {
    return getFunglingRateIdsForGrade(woodId, 1);
}

std::vector<std::uint32_t> WoodParamUtils::getFunglingRateIdsForGrade(std::uint32_t woodId, int grade) {
    const auto& ids = orEmpty(getFunglingRateData(woodId, grade).fungling_ids());
    return {ids.begin(), ids.end()};
}

std::vector<int> WoodParamUtils::getFunglingRateWeightsForGrade(std::uint32_t woodId, int grade) {
    const auto& weights = orEmpty(getFunglingRateData(woodId, grade).weights());
    return {weights.begin(), weights.end()};
}

bool WoodParamUtils::isFunglingSpawnableForCurrentGrade(std::uint32_t woodId, int entryNumber, int grade) {
    // Entries 1 and 2 return before the lookup, so a grade out of range throws only for other
    // entries.
    return isCommonEntry(entryNumber) || hasWeight(getFunglingRateData(woodId, grade), entryNumber);
}

int WoodParamUtils::getMinimumSpawnableGrade(std::uint32_t woodId, int entryNumber) {
    if (isCommonEntry(entryNumber)) {
        return 1;
    }
    const auto& grades = getGrades(woodId);
    for (flatbuffers::uoffset_t position = 0; position < grades.size(); ++position) {
        // The best table is searched whether or not the key has been harvested, so the result does
        // not depend on the player's progress.
        if (hasWeight(getBestRates(*grades[position]), entryNumber)) {
            return static_cast<int>(position);
        }
    }
    return 0;
}

int WoodParamUtils::getMaximumGrade(std::uint32_t woodId) {
    return static_cast<int>(getGrades(woodId).size()) - 1;
}
