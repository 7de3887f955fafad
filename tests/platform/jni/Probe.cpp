// Stands in for the game: makes each call of the bridge and hands the answers to BridgeTest.java.
#include <fmt/format.h>
#include <jni.h>

#include "engine/scene/Director.h"
#include "platform/GameEntryPoints.h"
#include "platform/Services.h"

namespace {

// Grows in the order of the calls and is not cleared, each entry ending in a space.
std::string gameCalls;

}  // namespace

namespace platform::game {

// Only notes the call; the null pointer means there is no application to run.
std::unique_ptr<engine::Application> createApplication() {
    gameCalls += "create ";
    return nullptr;
}

void loadSystemSettings() {
    gameCalls += "settings ";
}
void updateDeviceRotation() {
    gameCalls += "rotation ";
}
void changeSafeInsets(engine::Insets insets) {
    gameCalls += fmt::format("insets {},{},{},{} ", insets.top, insets.right, insets.bottom, insets.left);
}

}  // namespace platform::game

extern "C" {

// The virtual machine finds this function by its name, which must match the class and the native
// method in Java.
JNIEXPORT jstring JNICALL Java_BridgeTest_useActivity(JNIEnv* env, jclass) {
    platform::Activity& activity = platform::activity();
    // The emoji is a surrogate pair in Java, and JNI's modified UTF-8 writes it differently from
    // plain UTF-8, so it shows whether the bridge converts text properly.
    activity.openMailer("ふぁん", "🍄");
    activity.requestReview();
    activity.share("/card.png");
    activity.setNotification({983, 2024, 1, 31, 9, 0, "Harvest"});
    activity.cancelNotification(984);
    activity.updateRotationSettings({true, platform::RotationSettings::Type::Landscape, false});
    // Enough to make the virtual machine complain about references that pile up.
    platform::AttributionParameters parameters;
    // Local references made in a native method last until it returns, so all 200 rounds count
    // together. With a version code ending in 3, key0 holds "3" and key199 "202".
    for (int i = 0; i < 200; ++i) {
        parameters[fmt::format("key{}", i)] = std::to_string(i + activity.versionCode() % 10);
    }
    activity.sendAttributionEvent("grade", parameters);
    return env->NewStringUTF(fmt::format("{} {} {} {} {}", activity.languageCode(), activity.versionCode(),
                                         activity.displayDensity(), activity.isConnected(), activity.canShare())
                                 .c_str());
}

JNIEXPORT jstring JNICALL Java_BridgeTest_useAds(JNIEnv* env, jclass) {
    platform::AdService& ads = *platform::services().ads;
    // This banner is set up with the other type and not used again; the answer below describes the
    // second one.
    ads.createBanner()->initialize(platform::BannerType::Smart, "wide");
    const auto banner = ads.createBanner();
    banner->initialize(platform::BannerType::Standard, "unit");
    banner->show(false);
    banner->show(true);
    banner->loadAd();
    const platform::AdSize size = banner->getAdSizeInPixels();

    const auto video = ads.createRewardedVideo();
    video->loadAd("video");
    video->showAd();
    // The five flags print as adjoining digits: ready, loading, rewarded, loaded, shown. The error
    // codes for loading and showing follow.
    return env->NewStringUTF(fmt::format("{} {}x{}; {:d}{:d}{:d}{:d}{:d} {} {}", banner->isShown(), size.width,
                                         size.height, video->isReady(), video->isLoading(), video->isRewarded(),
                                         video->isLoadingAdSucceeded(), video->isShowingAdSucceeded(),
                                         video->getLastErrorCodeForLoadingAd(), video->getLastErrorCodeForShowingAd())
                                 .c_str());
}

JNIEXPORT jstring JNICALL Java_BridgeTest_gameCalls(JNIEnv* env, jclass) {
    return env->NewStringUTF(gameCalls.c_str());
}

// Work posted to the scheduler runs here, on the calling thread, so the Java side decides when it
// happens.
JNIEXPORT void JNICALL Java_BridgeTest_runFrame(JNIEnv*, jclass) {
    engine::Director::getInstance().getScheduler().runPostedFunctions();
}

}  // extern "C"
