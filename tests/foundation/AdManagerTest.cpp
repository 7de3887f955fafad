/*
 * Drives banner and video ads against recorded platform services and checks when calls get
 * through. Banner wishes are only noted until update() carries out the latest, and before
 * initialize() they come to nothing; preloading a video is held back by the clock.
 */
#include <gmock/gmock.h>

#include "foundation/ads/AdManager.h"
#include "platform/recording/RecordingServices.h"

using namespace std::chrono_literals;

namespace {

TEST(AdManagerTest, ShowsTheWantedBannerAtTheNextUpdateButNothingBeforeItsStart) {
    const platform::RecordingServices device;
    AdManager ads;
    ads.setRewardedVideo("video");
    ads.showBannerAd("a", 0, 0);
    ads.update();
    EXPECT_EQ(ads.rewarded_video(), nullptr);
    EXPECT_EQ(device.ads->bannersCreated, 0);

    ads.initialize("app");
    ads.showBannerAd("a", 0, 0);
    // Asking twice for the same banner, and updating twice, must still create just one.
    ads.showBannerAd("a", 0, 0);
    EXPECT_FALSE(device.ads->bannerShown);
    ads.update();
    ads.update();
    EXPECT_TRUE(device.ads->bannerShown);
    EXPECT_EQ(device.ads->bannersCreated, 1);

    ads.showBannerAd("b", 0, 0);
    // The hide comes before the update, so banner b is created but neither loaded nor shown: two
    // created, one load.
    ads.hideBannerAd();
    ads.update();
    EXPECT_FALSE(device.ads->bannerShown);
    EXPECT_EQ(device.ads->bannersCreated, 2);
    EXPECT_EQ(device.ads->bannerLoads, 1);
}

TEST(AdManagerTest, PreloadsAtMostEveryFiveMinutesUnlessForced) {
    const platform::RecordingServices device;
    engine::Clock::advance(0s);
    RewardedVideoAd video("unit");
    // Each step gives the time passed, whether to force, and the total of loads expected. The wait
    // also runs from the ad's creation and from a forced load, so 299 s is too soon and one second
    // more is enough. When the clock goes back an hour the wait starts afresh from there, instead
    // of lasting an hour longer.
    const std::tuple<std::chrono::seconds, bool, int> steps[] = {
        {0s, false, 0},  {0s, true, 1},    {299s, false, 1}, {1s, false, 2},
        {-1h, false, 2}, {299s, false, 2}, {1s, false, 3},
    };
    for (const auto& [passed, force, loads] : steps) {
        engine::Clock::advance(passed);
        video.preloadAd(force);
        EXPECT_EQ(device.ads->videoLoads, loads) << "after " << passed.count() << " s";
    }
}

}  // namespace
