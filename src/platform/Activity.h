#pragma once

#include <map>
#include <string>

#include "platform/RotationSettings.h"

namespace platform {

/// A reminder that the device shows at a local date and time.
struct LocalNotification {
    int id = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    std::string message;

    bool operator==(const LocalNotification&) const = default;
};

using AttributionParameters = std::map<std::string, std::string>;

/// The application's place on the device: what it can ask about it and hand over to it.
/// This class itself answers as if there were no activity. Main thread only.
class Activity {
public:
    virtual ~Activity() = default;

    /// "ja", "zhtw" or "en".
    virtual std::string languageCode() { return "en"; }
    /// Decimal digits MMmmppbbb: major, minor, patch, build.
    virtual int versionCode() { return 0; }
    /// Pixels in one density-independent point.
    virtual float displayDensity() { return 0; }
    virtual bool isConnected() { return false; }

    virtual void openMailer(const std::string& /*subject*/, const std::string& /*body*/) {}
    virtual void requestReview() {}
    virtual bool canShare() { return false; }
    virtual void share(const std::string& /*picturePath*/) {}

    /// Replaces any notification with the same id.
    virtual void setNotification(const LocalNotification&) {}
    virtual void cancelNotification(int /*id*/) {}
    virtual void sendAttributionEvent(const std::string& /*name*/, const AttributionParameters&) {}

    /// Called once a frame.
    virtual void updateRotationSettings(const RotationSettings& settings) { rotationSettings_ = settings; }
    /// What the game last asked for; a window reads this to choose the shape of its picture.
    const RotationSettings& rotationSettings() const { return rotationSettings_; }

private:
    RotationSettings rotationSettings_;
};

}  // namespace platform
