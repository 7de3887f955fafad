#pragma once

#include <functional>
#include <memory>
#include <set>

#include "platform/Activity.h"

namespace platform {

class AnalyticsFile;

/// The activity of a Linux desktop. Notifications and the review request have no place there and are only logged.
class DesktopActivity final : public Activity {
public:
    DesktopActivity(std::shared_ptr<AnalyticsFile> analytics, std::function<float()> displayDensity);

    std::string languageCode() override;
    int versionCode() override;
    float displayDensity() override { return displayDensity_(); }
    /// Also true without a network while the pages or the backup are served on this machine.
    bool isConnected() override;

    void openMailer(const std::string& subject, const std::string& body) override;
    void requestReview() override;
    bool canShare() override { return true; }
    /// Copies the picture to the user's pictures folder and opens the copy.
    void share(const std::string& picturePath) override;

    void setNotification(const LocalNotification& notification) override;
    void cancelNotification(int id) override;
    void sendAttributionEvent(const std::string& name, const AttributionParameters& parameters) override;

private:
    std::shared_ptr<AnalyticsFile> analytics_;
    std::function<float()> displayDensity_;
    std::set<int> pendingNotifications_;
};

}  // namespace platform
