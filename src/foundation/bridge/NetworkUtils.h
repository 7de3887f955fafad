#pragma once

#include <string>

#include "platform/Services.h"

/// The device's network state, mail composer and review request.
class NetworkUtils {
public:
    static bool isConnected() { return platform::activity().isConnected(); }
    static void openMailer(const std::string& subject, const std::string& body) {
        platform::activity().openMailer(subject, body);
    }
    static void requestReview() { platform::activity().requestReview(); }
};
