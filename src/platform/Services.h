#pragma once

#include <memory>

#include "platform/Activity.h"
#include "platform/AdService.h"
#include "platform/Analytics.h"
#include "platform/AudioKit.h"
#include "platform/Browser.h"
#include "platform/CredentialStore.h"
#include "platform/LinkService.h"
#include "platform/MemoryCredentialStore.h"

namespace platform {

/// Everything the game asks of a device. Each service starts as a silent one that touches nothing.
struct Services {
    std::shared_ptr<Activity> activity = std::make_shared<Activity>();
    std::shared_ptr<AdService> ads = std::make_shared<AdService>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<AudioKit> audio = std::make_shared<AudioKit>();
    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
    std::shared_ptr<CredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
    std::shared_ptr<LinkService> links = std::make_shared<LinkService>();
};

/// The services in use. A program assigns its own before the game launches.
Services& services();

inline Activity& activity() {
    return *services().activity;
}
inline Analytics& analytics() {
    return *services().analytics;
}
inline Browser& browser() {
    return *services().browser;
}
inline CredentialStore& credentials() {
    return *services().credentials;
}
inline LinkService& links() {
    return *services().links;
}

}  // namespace platform
