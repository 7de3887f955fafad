#include "foundation/analytics/AttributionUtils.h"

#include "platform/Services.h"

namespace rktlib {

void AttributionUtils::sendEvent(const std::string& eventName, const platform::EventParameters& parameters) {
    // A map keeps the first of equal keys.
    platform::activity().sendAttributionEvent(eventName, {parameters.rbegin(), parameters.rend()});
}

}  // namespace rktlib
