#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "platform/GameEntryPoints.h"
#include "platform/Services.h"
#include "platform/jni/JavaActivity.h"
#include "platform/jni/JavaAdService.h"
#include "platform/jni/JavaScope.h"

using namespace platform;

extern "C" {

/// The start hook: Java runs it when it loads the library.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::log::info("main: {}", __func__);
    JavaScope::setVirtualMachine(machine);
    services().activity = std::make_shared<JavaActivity>();
    services().ads = std::make_shared<JavaAdService>();
    static std::unique_ptr<engine::Application> application;
    application = game::createApplication();
    return JNI_VERSION_1_6;
}

// The activity calls these on any thread.

JNIEXPORT void JNICALL Java_org_funglings_app_FunglingsActivity_LoadSystemSettings(JNIEnv*, jobject) {
    engine::Director::getInstance().getScheduler().runOnMainThread(game::loadSystemSettings);
}

JNIEXPORT void JNICALL Java_org_funglings_app_FunglingsActivity_UpdateDeviceRotation(JNIEnv*, jobject) {
    engine::Director::getInstance().getScheduler().runOnMainThread(game::updateDeviceRotation);
}

/// Whenever the window's insets change: how far in from each edge a camera, a notch or a system bar covers the screen,
/// in pixels, as the device is held now.
JNIEXPORT void JNICALL Java_org_funglings_app_FunglingsActivity_SetSafeAreaInsets(JNIEnv*, jobject, jint top,
                                                                                  jint right, jint bottom, jint left) {
    const engine::Insets insets{static_cast<float>(top), static_cast<float>(right), static_cast<float>(bottom),
                                static_cast<float>(left)};
    engine::Director::getInstance().getScheduler().runOnMainThread([insets] { game::changeSafeInsets(insets); });
}

}  // extern "C"
