#pragma once

#include "platform/Activity.h"

namespace platform {

/// The Java activity of a phone. Each call finds the activity and its method anew, and without either gives the
/// base class's answer.
class JavaActivity final : public Activity {
public:
    std::string languageCode() override;
    int versionCode() override;
    float displayDensity() override;
    bool isConnected() override;
    void openMailer(const std::string& subject, const std::string& body) override;
    void requestReview() override;
    bool canShare() override;
    void share(const std::string& picturePath) override;
    void setNotification(const LocalNotification& notification) override;
    void cancelNotification(int id) override;
    void sendAttributionEvent(const std::string& name, const AttributionParameters& parameters) override;
    void updateRotationSettings(const RotationSettings& settings) override;
};

}  // namespace platform
