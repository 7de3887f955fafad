/*
 * Stands in for the device's activity with plain public members. The answering methods return what
 * the fields hold at that moment, so a change takes effect at the next call. The requesting
 * methods just note what was asked and do not look at the answers: share() records a picture even
 * while canShare() gives false. The lists keep the order of the calls, whereas the notifications
 * show the present state and no history.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/Activity.h"

namespace platform {

/// An activity whose answers are set, and whose requests are read, through its public members.
class RecordingActivity final : public Activity {
public:
    struct Mail {
        std::string subject;
        std::string body;
    };

    std::string language = "en";
    int version = 10'000'001;
    float density = 2;
    bool connected = true;
    bool sharingAvailable = true;

    std::vector<Mail> mails;
    int reviewRequests = 0;
    std::vector<std::string> sharedPictures;
    std::map<int, LocalNotification> notifications;  ///< those still pending, by id
    std::vector<std::pair<std::string, AttributionParameters>> attributionEvents;

    std::string languageCode() override { return language; }
    int versionCode() override { return version; }
    float displayDensity() override { return density; }
    bool isConnected() override { return connected; }
    void openMailer(const std::string& subject, const std::string& body) override { mails.push_back({subject, body}); }
    void requestReview() override { ++reviewRequests; }
    bool canShare() override { return sharingAvailable; }
    void share(const std::string& picturePath) override { sharedPictures.push_back(picturePath); }
    void setNotification(const LocalNotification& notification) override {
        // An id that is already pending is overwritten: setting id 3 twice leaves one entry, with
        // the later content.
        notifications[notification.id] = notification;
    }
    // An id that is not pending is ignored.
    void cancelNotification(int id) override { notifications.erase(id); }
    void sendAttributionEvent(const std::string& name, const AttributionParameters& parameters) override {
        attributionEvents.emplace_back(name, parameters);
    }
};

}  // namespace platform
