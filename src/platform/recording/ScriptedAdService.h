#pragma once

#include "platform/AdService.h"

namespace platform {

/// Ads that end as they are told to, at once unless they are held.
class ScriptedAdService final : public AdService, public std::enable_shared_from_this<ScriptedAdService> {
public:
    enum class Outcome { Rewarded, Skipped, LoadFails, ShowFails };

    Outcome outcome = Outcome::Rewarded;
    std::int64_t errorCode = 2;  ///< reported when a load or a showing fails
    bool held = false;           ///< while true, a load or a showing that has begun does not end
    AdSize bannerSize;

    int videoLoads = 0;
    int videoShowings = 0;
    int bannersCreated = 0;
    int bannerLoads = 0;
    bool bannerShown = false;

    std::unique_ptr<BannerAdImpl> createBanner() override;
    std::unique_ptr<RewardedVideoAdImpl> createRewardedVideo() override;
};

}  // namespace platform
