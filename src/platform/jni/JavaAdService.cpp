/*
 * Forwards banners and rewarded videos to Java. Banner calls go to the activity, with only the
 * banner's type remembered here, while each rewarded video owns a Java object from its constructor
 * to its destructor. State is not cached: every query asks Java again.
 */
#include "platform/jni/JavaAdService.h"

#include <fmt/format.h>

#include "platform/jni/JavaScope.h"

namespace platform {
namespace {

// JNI wants slashes in class names, and the same spelling serves inside signatures between L and a
// semicolon.
constexpr const char* BannerSizeClass = "com/google/android/gms/ads/AdSize";
constexpr const char* RewardedVideoClass = "org/funglings/app/RewardedVideo";

// initialize() must come before getAdSizeInPixels(), which would otherwise measure a standard
// banner whatever type is meant.
class JavaBanner final : public BannerAdImpl {
public:
    void initialize(BannerType type, const std::string& adUnitId) override {
        type_ = type;
        JavaScope java;
        const std::string signature = fmt::format("(L{};Ljava/lang/String;)V", BannerSizeClass);
        // The size object is made in the scope that makes the call, so its reference is valid
        // throughout.
        java.callActivity("InitializeBannerAd", signature.c_str(), sizeObject(java), adUnitId);
    }

    void loadAd() override { JavaScope().callActivity("loadAd", "()V"); }
    void show(bool visible) override { JavaScope().callActivity(visible ? "ShowBannerAd" : "HideBannerAd", "()V"); }
    bool isShown() override { return JavaScope().callActivity<bool>("IsBannerAdShown", "()Z"); }

    AdSize getAdSizeInPixels() override {
        constexpr const char* Signature = "(Landroid/content/Context;)I";
        JavaScope java;
        const jobject activity = java.getAppActivity();
        // AdSize needs a context to measure a smart banner, whose size depends on the device, so
        // without an activity no size is looked up.
        const jobject size = activity ? sizeObject(java) : nullptr;
        return {java.call<jint>(size, "getWidthInPixels", Signature, activity),
                java.call<jint>(size, "getHeightInPixels", Signature, activity)};
    }

private:
    // The caller passes its scope because the result is a local reference: a scope opened in here
    // would free it on return.
    jobject sizeObject(JavaScope& java) const {
        return java.getStaticField(BannerSizeClass, type_ == BannerType::Standard ? "BANNER" : "SMART_BANNER",
                                   fmt::format("L{};", BannerSizeClass).c_str());
    }

    BannerType type_ = BannerType::Standard;
};

// Holds one Java video object through a global reference, so it stays valid between calls and
// their scopes.
class JavaRewardedVideo final : public RewardedVideoAdImpl {
public:
    JavaRewardedVideo() {
        JavaScope java;
        // The reference from construct() ends with this scope, so keep() provides the lasting one
        // that the destructor releases.
        video_ = java.keep(java.construct(RewardedVideoClass));
    }
    ~JavaRewardedVideo() override { JavaScope().release(video_); }
    // A copy would release the same global reference a second time.
    JavaRewardedVideo(const JavaRewardedVideo&) = delete;
    JavaRewardedVideo& operator=(const JavaRewardedVideo&) = delete;

    void loadAd(const std::string& adUnitId) override {
        callWithActivity("loadAd", "(Landroid/app/Activity;Ljava/lang/String;)V", adUnitId);
    }
    void showAd() override { callWithActivity("showAd", "(Landroid/app/Activity;)V"); }
    bool isReady() override { return flag("isReady"); }
    bool isLoading() override { return flag("isLoading"); }
    bool isRewarded() override { return flag("isRewarded"); }
    bool isLoadingAdSucceeded() override { return flag("isLoadingAdSucceeded"); }
    std::int64_t getLastErrorCodeForLoadingAd() override { return code("getLastErrorCodeForLoadingAd"); }
    bool isShowingAdSucceeded() override { return flag("isShowingAdSucceeded"); }
    std::int64_t getLastErrorCodeForShowingAd() override { return code("getLastErrorCodeForShowingAd"); }

private:
    // Fetches the activity for each call and passes it ahead of the other arguments, the order
    // that the signatures give. Without an activity the request is dropped silently.
    template <class... Args>
    void callWithActivity(const char* name, const char* signature, const Args&... args) {
        JavaScope java;
        if (const jobject activity = java.getAppActivity()) {
            java.call(video_, name, signature, activity, args...);
        }
    }

    // Serves the getters that take nothing and return a boolean. The name must match the Java
    // method exactly.
    bool flag(const char* name) const { return JavaScope().call<bool>(video_, name, "()Z"); }
    jlong code(const char* name) const { return JavaScope().call<jlong>(video_, name, "()J"); }

    jobject video_ = nullptr;  ///< a global reference
};

}  // namespace

std::unique_ptr<BannerAdImpl> JavaAdService::createBanner() {
    return std::make_unique<JavaBanner>();
}

std::unique_ptr<RewardedVideoAdImpl> JavaAdService::createRewardedVideo() {
    return std::make_unique<JavaRewardedVideo>();
}

}  // namespace platform
