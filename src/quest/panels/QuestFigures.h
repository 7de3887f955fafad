#pragma once

#include <string_view>

#include "rules/quests/RewardPanelManager.h"

class AnimationSpriteNode;

/// What a quest's panel and its details show alike.
namespace QuestFigures {

/// The exported cells that say how many more quests the next reward takes.
constexpr std::uint32_t NoMoreCell = 238907273;
constexpr std::uint32_t OneMoreCell = 238907272;
constexpr std::uint32_t TwoMoreCell = 238907275;

/// Stops the nested part at the frame of the quest's number.
void showNumber(AnimationSpriteNode& layout, int panelId, std::string_view partName = "digit_quest_num");
/// Fills the layout's gauge as far as the quest has come, and returns the gauge.
AnimationSpriteNode& showGauge(AnimationSpriteNode& layout, int panelId, const RewardPanelManager::Logs& logs);

}  // namespace QuestFigures
