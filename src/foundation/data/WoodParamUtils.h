#pragma once

#include <cstdint>
#include <vector>

namespace GameData::WoodParam {
struct GradeParam;
struct RateTable;
}  // namespace GameData::WoodParam

/// Reads a wood's grade tables: which rare kinds can sprout at a grade, and with what weights.
/// Grades count from 1. An unknown wood or grade throws std::out_of_range.
class WoodParamUtils {
public:
    static const GameData::WoodParam::GradeParam& getGradeParam(std::uint32_t woodId, int grade);
    /// The grade's second table once its key kind has been harvested, else its first.
    static const GameData::WoodParam::RateTable& getFunglingRateData(std::uint32_t woodId, int grade);

    /// The ids of grade 1.
    static std::vector<std::uint32_t> getFunglingRateIds(std::uint32_t woodId);
    static std::vector<std::uint32_t> getFunglingRateIdsForGrade(std::uint32_t woodId, int grade);
    static std::vector<int> getFunglingRateWeightsForGrade(std::uint32_t woodId, int grade);

    static bool isFunglingSpawnableForCurrentGrade(std::uint32_t woodId, int entryNumber, int grade);
    /// A position in the grade list, from 0, not a grade: the first whose best table holds the kind.
    /// 1 for the two common kinds, 0 for a kind that no table holds.
    static int getMinimumSpawnableGrade(std::uint32_t woodId, int entryNumber);
    /// The last position in the grade list.
    static int getMaximumGrade(std::uint32_t woodId);
};
