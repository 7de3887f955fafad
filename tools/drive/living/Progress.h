#pragma once

// What the player has reached so far, read from the rules: the game is played by touches alone, and looks at the
// rules only to choose what to touch next and to write down its milestones.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/inventory/Inventory.h"
#include "schemas/RewardPanel_generated.h"

namespace drive::living {

inline Inventory& inventory() {
    return Inventory::getInstance();
}

/// The whole game's kinds, logs and museum rooms, which the milestones count up to.
constexpr int KindCount = 56;
constexpr std::size_t LogCount = 6;
constexpr int ThemeCount = 14;
/// The top grade of a log, whose grade is the lowest of its light, humidifier and heater.
constexpr int GradeCount = 3;

/// Kinds harvested at least once, on any log.
int foundKinds();
/// Whether any kind but the two that grow on every log has been harvested.
bool hasRareKind();
std::vector<std::uint32_t> ownedLogs();
int logsAtTopGrade();
/// A log has nothing more to give once it is at its top grade and each of its kinds stands in the museum.
bool isLogDone(std::uint32_t woodId);
/// The log that the box of this one should hold: the first whose encyclopedia has a gap, else the first below its top
/// grade, else the first with a kind still short of the museum; the one in the box when none is.
std::uint32_t logForBox(std::uint32_t inBox);
/// Rooms of the museum whose every figure has been revealed.
int completeThemes();
/// Whether an open quest that is not cleared yet asks for a deed of this type.
bool isAskedFor(GameData::RewardPanel::ClearConditionType type);
/// Whether the encyclopedia of a garden on screen still lacks the dried kind.
bool wantsDried();
/// What the player has to show for the game so far; the points alone are nothing new.
std::string progress();

}  // namespace drive::living
