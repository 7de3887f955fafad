/*
 * Broadcasts a command whose data points at the parameter, so a listener must copy it before
 * returning.
 */
#include "ui/widgets/UiEvent.h"

#include "engine/scene/Director.h"

void UiEvent::sendUiEvent(EventType type) {
    engine::Director::getInstance().getEventDispatcher().dispatchCustomEvent(EventTag, &type);
}
