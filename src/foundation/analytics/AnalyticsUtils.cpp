#include "foundation/analytics/AnalyticsUtils.h"

#include "platform/Services.h"

namespace rktlib {

// TODO(inventory): the parameters and properties below need the inventory and the game data.
void AnalyticsUtils::sendEventWithCommonParams(const std::string& eventName) {
    platform::analytics().logEvent(eventName);
}

void AnalyticsUtils::sendHarvestEvent(std::uint32_t) {}
void AnalyticsUtils::sendFavoriteFunglingEvent(std::uint32_t, int) {}
void AnalyticsUtils::setUserPropertyUseReward() {}
void AnalyticsUtils::setUserPropertyUseWood(std::uint32_t) {}

}  // namespace rktlib
