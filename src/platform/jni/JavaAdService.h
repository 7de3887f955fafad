#pragma once

#include "platform/AdService.h"

namespace platform {

/// The ads that the Java side of a phone shows.
class JavaAdService final : public AdService {
public:
    std::unique_ptr<BannerAdImpl> createBanner() override;
    std::unique_ptr<RewardedVideoAdImpl> createRewardedVideo() override;
};

}  // namespace platform
