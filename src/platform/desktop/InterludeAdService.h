#pragma once

#include "platform/AdService.h"

namespace platform {

/// The desktop's ads: no banner, and the Interlude in place of a rewarded video.
class InterludeAdService final : public AdService {
public:
    std::unique_ptr<RewardedVideoAdImpl> createRewardedVideo() override;
};

}  // namespace platform
