// What reaches the growing scene from the player: touches, its panels' events and the back key.

#include "foundation/events/EventQueue.h"
#include "scene/hud/FoodPanel.h"
#include "scene/hud/Hud.h"
#include "scene/hud/MainMenu.h"
#include "scene/plant/Garden.h"
#include "scene/plant/PlantScene.h"
#include "scene/plant/modes/PlantSceneMode.h"
#include "ui/PauseManager.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

/// Commands and the back key are dropped while a queued notice is open or waiting.
bool isQueueIdle() {
    return EventQueue::getInstance().isIdle();
}

}  // namespace

// The mode is looked up anew for each event, not captured when the touch begins. A mode must
// therefore cope with moves and ends of a touch that it never saw begin.
void PlantScene::setupTouchEventListener() {
    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch, Event&) { return getCurrentModeEntry().onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch, Event&) { getCurrentModeEntry().onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch, Event&) { getCurrentModeEntry().onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch, Event&) { getCurrentModeEntry().onTouchCancelled(touch); };
}

void PlantScene::registerUiEventListener() {
    // Using food does not go through runCommand, so a busy event queue does not hold it back. The
    // sender must attach an int, which is read without a check.
    addCustomListener(FoodPanel::UseFoodEventName, [this](Event& event) {
        garden_->useFood(*event.getUserData<int>());
        hud_->getMainMenu().closeMenu();
    });
    addCustomListener(UiEvent::EventTag, [this](Event& event) {
        // The list closes even if the command itself is then dropped.
        hud_->getFoodPanel().closeFoodTimeList();
        if (isQueueIdle()) {
            runCommand(*event.getUserData<UiEvent::EventType>());
        }
    });
    UiTable::listenForDecisions(*this, [this](const std::string& name) {
        widgetDecided(name);
        return false;
    });
}

// Cancel sets the mode directly, while the other buttons send a UI event and so are subject to the
// idle check. Each radio button counts only in the opposite mode: pressing the lock button while
// in Lock mode matches no branch.
void PlantScene::widgetDecided(const std::string& name) {
    using enum UiEvent::EventType;
    if (name == DialogBase::CancelButtonName) {
        setMode(Mode::Normal);
    } else if (name == Hud::LockRadioName && currentMode_ == Mode::Replant) {
        UiEvent::sendUiEvent(EnterLockMode);
    } else if (name == Hud::ReplantRadioName && currentMode_ == Mode::Lock) {
        UiEvent::sendUiEvent(EnterReplantMode);
    } else if (name == Hud::ChangePlantButtonName && currentMode_ == Mode::Normal) {
        hud_->closeExpandedUis();
        UiEvent::sendUiEvent(ChangeLog);
    }
}

void PlantScene::setupKeyEventListener() {
    addKeyListener([this](KeyCode key, Event& event) {
        // While the queue is busy the key is not stopped here, so other listeners may still
        // receive it.
        if (key == KeyCode::Back && isQueueIdle()) {
            backKeyPressed();
            event.stopPropagation();
        }
    });
}

// Each press undoes one thing: first the special mode, then an expanded panel, and only then comes
// the question about leaving. The forced pause of that question makes isPaused() true, so a
// further press cannot open a second one.
void PlantScene::backKeyPressed() {
    if (currentMode_ != Mode::Normal) {
        setMode(Mode::Normal);
    } else if (hud_->hasExpandedUi()) {
        hud_->closeExpandedUis();
    } else if (!PauseManager::getInstance().isPaused() && !isReplacing()) {
        askToReturnToTitle();
    }
}

void PlantScene::askToReturnToTitle() {
    hud_->cancelTouches();
    PauseManager::getInstance().forcePause();
    // The scene may be gone when the answer comes, hence the weak pointer.
    MessageDialogFactory::show("RETURN_TO_TITLE", [scene = WeakPtr(this)](int answer) {
        if (answer == DialogBase::ResultOk && scene.get()) {
            scene.get()->returnToTitle();
        }
        // Runs for every answer, even if the scene is gone, because the pauses are counted.
        // Leaving early would keep the count at 1 and hold back all queued events.
        PauseManager::getInstance().forceResume();
    });
}
