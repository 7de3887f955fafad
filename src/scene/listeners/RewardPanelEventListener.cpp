#include "scene/listeners/RewardPanelEventListener.h"

#include <string>

#include "foundation/events/EventQueue.h"
#include "ui/PauseManager.h"

namespace {

/// The manager asks again in every frame, so a reminder that would interrupt the player simply waits.
bool isPlayerFree() {
    // TODO(growing scene): also, the running scene is the growing scene, its entering transition has finished and
    // its modal layer is empty.
    // TODO(scripts): also, ScriptManager::isScriptFinished(10) and ScriptManager::isIdle().
    return EventQueue::getInstance().isIdle() && !PauseManager::getInstance().isPaused();
}

void remind() {
    if (!isPlayerFree()) {
        return;
    }
    // TODO(messages): show the message "QUEST_REMIND_MESSAGE" as a modal dialog.
    // TODO(quest screens): when it closes, whatever its answer, and the growing scene still runs, show a
    // RewardPanelDialog over the scene's logs; when that closes, reset the reminder timer again.
    RewardPanelManager::getInstance().resetReminderTimer();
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
