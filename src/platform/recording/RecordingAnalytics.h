/*
 * Appends each event in the order it was logged and leaves the public members for the caller to
 * read.
 */
#pragma once

#include <map>

#include "platform/Analytics.h"

namespace platform {

/// Keeps the events and properties in memory.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        EventParameters parameters;

        // Compares name and parameters, so that whole event lists can be checked with ==.
        bool operator==(const Event&) const = default;
    };

    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    bool registeredForPush = false;

    void registerForPush() override { registeredForPush = true; }
    void logEvent(const std::string& name, const EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
    // A later value replaces the earlier one.
    void setUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
};

}  // namespace platform
