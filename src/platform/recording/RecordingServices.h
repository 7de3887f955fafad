#pragma once

#include <filesystem>

#include "platform/Services.h"
#include "platform/recording/RecordingActivity.h"
#include "platform/recording/RecordingAnalytics.h"
#include "platform/recording/RecordingAudioKit.h"
#include "platform/recording/RecordingBrowser.h"
#include "platform/recording/ScriptedAdService.h"

namespace platform {

/// For tests and the driver: while it lives, the game talks to a device that answers as it is told and notes what it
/// is asked. Credentials stay in memory, or in a file of `dataDirectory` when one is given.
class RecordingServices {
public:
    explicit RecordingServices(const std::filesystem::path& dataDirectory = {});
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    const std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
    const std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    const std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    const std::shared_ptr<RecordingAudioKit> audio = std::make_shared<RecordingAudioKit>();
    const std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();

private:
    Services previous_;
};

}  // namespace platform
