/*
 * Sends and receives application-wide events through the engine's dispatcher for custom events,
 * which knows them by string. Both methods take the string from one map, so sender and listener
 * agree on it. A type that is not in the map is neither sent nor listened for, without an error.
 */
#include "foundation/events/SystemEvent.h"

#include <map>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

const std::map<SystemEvent::EventType, std::string> EventTypeToString{
    {SystemEvent::EventType::EnterBackground, "EnterBackground"},
    {SystemEvent::EventType::EnterForeground, "EnterForeground"},
    {SystemEvent::EventType::RequestToSave, "RequestToSave"},
};

}  // namespace

void SystemEvent::sendEvent(EventType type, const void* userData) {
    if (const auto found = EventTypeToString.find(type); found != EventTypeToString.end()) {
        engine::Director::getInstance().getEventDispatcher().dispatchCustomEvent(found->second, userData);
    }
}

void SystemEvent::registerEventListener(EventType type, engine::CustomListener::Handler callback, engine::Node* owner) {
    if (const auto found = EventTypeToString.find(type); found != EventTypeToString.end()) {
        owner->addCustomListener(found->second, std::move(callback));
    }
}
