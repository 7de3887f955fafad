/*
 * Puts the recording services in place of the current ones for as long as the object lives, then
 * restores those it found.
 */
#include "platform/recording/RecordingServices.h"

#include <utility>

#include "platform/desktop/FileCredentialStore.h"

namespace platform {

// The public members are declared before previous_, so they exist when the new set is built from
// them.
RecordingServices::RecordingServices(const std::filesystem::path& dataDirectory)
    : previous_(std::exchange(services(), Services{activity, ads, analytics, audio, browser})) {
    if (!dataDirectory.empty()) {
        services().credentials = std::make_shared<FileCredentialStore>(dataDirectory);
    }
}

RecordingServices::~RecordingServices() {
    services() = std::move(previous_);
}

}  // namespace platform
