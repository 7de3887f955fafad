/*
 * Handles two events of the quest manager. A cleared quest is queued as a dialog and waits its
 * turn there, whereas a reminder is shown directly, and only while nothing else occupies the
 * player. The reminder timer ties the two sides together: resetting it keeps the manager from
 * asking again at once.
 */
#include "scene/listeners/RewardPanelEventListener.h"

#include <string>

#include "foundation/events/EventQueue.h"
#include "quest/script/ScriptManager.h"
#include "scene/plant/PlantScene.h"
#include "ui/PauseManager.h"
#include "ui/messages/MessageDialogFactory.h"

namespace {

/// The manager asks again in every frame, so a reminder that would interrupt the player simply waits.
bool isPlayerFree() {
    const PlantScene* scene = PlantScene::getRunning();
    if (!scene || !scene->isTransitionFinished() || !scene->isModalLayerEmpty()) {
        return false;
    }
    const ScriptManager& scripts = ScriptManager::getInstance();
    return scripts.isScriptFinished(ScriptManager::QuestTutorialScriptId) && scripts.isIdle() &&
           EventQueue::getInstance().isIdle() && !PauseManager::getInstance().isPaused();
}

void resetReminderTimer() {
    RewardPanelManager::getInstance().resetReminderTimer();
}

void remind() {
    // Leaves the timer as it is, so the request comes back until the player is free.
    if (!isPlayerFree()) {
        return;
    }
    MessageDialogFactory::show("QUEST_REMIND_MESSAGE", [](int) {
        // The callback runs later, when the scene may be gone, so it looks the scene up again
        // instead of capturing it.
        if (PlantScene* scene = PlantScene::getRunning()) {
            scene->openRewardPanelDialog([](int) { resetReminderTimer(); });
        }
    });
    // The reset is needed as soon as the reminder is up, or the next frame would bring another
    // one. The reset in the inner callback starts the wait anew after the quest dialog.
    resetReminderTimer();
}

}  // namespace

void RewardPanelEventListener::notifyEvent(RewardPanelManager::RewardPanelEventType type, unsigned int a, int b,
                                           int c) {
    using enum RewardPanelManager::RewardPanelEventType;
    switch (type) {
        case Cleared:
            EventQueue::getInstance().enqueueDialog(
                {"RewardPanel", std::to_string(a), std::to_string(b), std::to_string(c)});
            break;
        case Remind: remind(); break;
    }
}
