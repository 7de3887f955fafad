#pragma once

#include <string>

#include "platform/Analytics.h"

namespace rktlib {

/// The marketing events, which go to the attribution service through the activity.
class AttributionUtils {
public:
    /// Of two parameters with the same key the later one is sent.
    static void sendEvent(const std::string& eventName, const platform::EventParameters& parameters = {});
};

}  // namespace rktlib
