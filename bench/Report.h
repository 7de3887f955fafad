#pragma once

// One line of bench/run's report: a figure beside its reference from the same run, and whether it meets its target.

#include <cstdio>
#include <string>

#include <fmt/format.h>

/// A figure and its reference, and how far apart the target lets them be: as a ratio, or as an excess in the unit.
struct Row {
    enum class Judge { Ratio, Excess };

    std::string work;
    double figure;
    double reference;
    std::string unit;
    Judge judge;
    double limit;
};

inline void print(const Row& row) {
    const bool isRatio = row.judge == Row::Judge::Ratio;
    const double distance = isRatio ? row.figure / row.reference : row.figure - row.reference;
    const std::string verdict = distance <= row.limit ? "met" : "MISSED";
    const std::string judged = isRatio ? fmt::format("{:.3f} of it, target {}", distance, row.limit)
                                       : fmt::format("{:+.2f} {}, target {:+}", distance, row.unit, row.limit);
    fmt::print("{:<62} {:>9.2f} {:<3} vs {:>9.2f} {:<3} {}: {}\n", row.work, row.figure, row.unit, row.reference,
               row.unit, verdict, judged);
    std::fflush(stdout);
}
