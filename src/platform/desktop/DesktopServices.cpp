/*
 * Puts together the desktop's implementations of the platform services and hands them over as one
 * set.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopActivity.h"
#include "platform/desktop/DesktopAudioKit.h"
#include "platform/desktop/DesktopBrowser.h"
#include "platform/desktop/InterludeAdService.h"
#include "platform/desktop/KeyringCredentialStore.h"

namespace platform {

Services makeDesktopServices(const std::filesystem::path& dataDirectory, std::function<float()> displayDensity) {
    // Shared by the activity and the set itself, so that both report to the same object.
    const auto analytics = std::make_shared<AnalyticsFile>(dataDirectory);
    // The density function is moved, as the activity is its only user here.
    return {.activity = std::make_shared<DesktopActivity>(analytics, std::move(displayDensity)),
            .ads = std::make_shared<InterludeAdService>(),
            .analytics = analytics,
            .audio = std::make_shared<DesktopAudioKit>(),
            .browser = std::make_shared<DesktopBrowser>(),
            .credentials = std::make_shared<KeyringCredentialStore>(dataDirectory)};
}

}  // namespace platform
