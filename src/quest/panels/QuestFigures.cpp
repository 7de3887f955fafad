/*
 * Turns a quest's id and progress into animation frames on parts of a given layout.
 */
#include "quest/panels/QuestFigures.h"

#include "animation/AnimationSpriteNode.h"

void QuestFigures::showNumber(AnimationSpriteNode& layout, int panelId, std::string_view partName) {
    auto* number = layout.part<AnimationSpriteNode>(partName);
    number->setAnimation("normal");
    // Frames count from zero and ids from one, so quest 1 shows frame 0.
    number->setFrame(static_cast<float>(panelId - 1));
}

AnimationSpriteNode& QuestFigures::showGauge(AnimationSpriteNode& layout, int panelId,
                                             const RewardPanelManager::Logs& logs) {
    constexpr float FullFrame = 100;
    auto* gauge = layout.part<AnimationSpriteNode>("gauge_handle");
    // A ratio of 0.25 stops the gauge at frame 25.
    gauge->setFrame(RewardPanelManager::getInstance().getProgressRatio(panelId, logs) * FullFrame);
    return *gauge;
}
