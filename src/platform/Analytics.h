#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Where play events, user properties and the push registration go. This class itself drops them.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// False when the service is not available; the game goes on without it.
    virtual bool start() { return true; }
    virtual void registerForPush() {}
    virtual void logEvent(const std::string& /*name*/, const EventParameters& = {}) {}
    virtual void setUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
};

}  // namespace platform
