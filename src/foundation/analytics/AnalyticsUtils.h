#pragma once

#include <cstdint>
#include <string>

namespace rktlib {

/// The analytics events and user properties that are built from the game's state and data.
/// Names of kinds and logs are always sent in Japanese, so that all players' events can be counted together.
class AnalyticsUtils {
public:
    /// Sends the event with how often, how long and for how many days the game has been played.
    static void sendEventWithCommonParams(const std::string& eventName);
    static void sendHarvestEvent(std::uint32_t funglingId);
    static void sendFavoriteFunglingEvent(std::uint32_t woodId, int entryNumber);
    static void setUserPropertyUseReward();
    static void setUserPropertyUseWood(std::uint32_t woodId);
};

}  // namespace rktlib
