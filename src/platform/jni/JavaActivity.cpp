/*
 * Carries the game's requests to the phone's Java activity over JNI. Each method opens a JavaScope
 * and names a Java method with its signature, which is matched only at run time, so both must
 * change together with the Java side. Java references last as long as the scope that made them: a
 * method that uses one in a second call needs a named scope, and the rest use a temporary.
 */
#include "platform/jni/JavaActivity.h"

#include "platform/jni/JavaScope.h"

namespace platform {

std::string JavaActivity::languageCode() {
    JavaScope java;
    const jobject code = java.callActivity<jobject>("GetLangCode", "()Ljava/lang/String;");
    // The scope is still open here, so the reference can be read. Null gives the base class's
    // answer.
    return code ? java.toUtf8(code) : Activity::languageCode();
}

int JavaActivity::versionCode() {
    return JavaScope().callActivity<jint>("getVersionCode", "()I");
}

float JavaActivity::displayDensity() {
    // The template argument must agree with the signature's return type, as jfloat does with F.
    return JavaScope().callActivity<jfloat>("getDisplayDensity", "()F");
}

bool JavaActivity::isConnected() {
    return JavaScope().callActivity<bool>("isConnected", "()Z");
}

void JavaActivity::openMailer(const std::string& subject, const std::string& body) {
    JavaScope().callActivity("OpenMailer", "(Ljava/lang/String;Ljava/lang/String;)V", subject, body);
}

void JavaActivity::requestReview() {
    JavaScope().callActivity("requestReview", "()V");
}

bool JavaActivity::canShare() {
    return JavaScope().callActivity<bool>("Sharable", "()Z");
}

void JavaActivity::share(const std::string& picturePath) {
    JavaScope().callActivity("SendScreenshot", "(Ljava/lang/String;)V", picturePath);
}

void JavaActivity::setNotification(const LocalNotification& notification) {
    // Binds by position, so the order of the struct's fields matters here.
    const auto& [id, year, month, day, hour, minute, message] = notification;
    JavaScope().callStatic("setLocalNotification", "(IIIIIILjava/lang/String;)V", id, year, month, day, hour, minute,
                           message);
}

void JavaActivity::cancelNotification(int id) {
    JavaScope().callStatic("cancelLocalNotification", "(I)V", id);
}

void JavaActivity::sendAttributionEvent(const std::string& name, const AttributionParameters& parameters) {
    JavaScope java;
    // Belongs to the outer scope, so it outlives the inner ones and is still valid for sendEvent.
    const jobject map = java.construct("java/util/HashMap");
    for (const auto& [key, value] : parameters) {
        // A scope for each pair, so that their references do not pile up.
        JavaScope().call<jobject>(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", key, value);
    }
    java.callActivity("sendEvent", "(Ljava/lang/String;Ljava/util/Map;)V", name, map);
}

void JavaActivity::updateRotationSettings(const RotationSettings& settings) {
    Activity::updateRotationSettings(settings);
    // The type crosses as a number, so renumbering the enum would change what Java receives.
    JavaScope().callActivity("updateDeviceRotationSettings", "(ZIZ)V", settings.enabled,
                             static_cast<jint>(settings.type), settings.landscapeAllowed);
}

}  // namespace platform
