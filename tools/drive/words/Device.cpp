// The words that set what the device answers, and check what the game asked of it.

#include <map>

#include "drive/Word.h"
#include "foundation/ads/AdManager.h"
#include "platform/Settings.h"
#include "platform/desktop/InterludeAdService.h"

namespace drive {
namespace {

const Word video("video", [](Phone& phone, const Line& line) {
    using enum platform::ScriptedAdService::Outcome;
    static const std::map<std::string, platform::ScriptedAdService::Outcome> Outcomes = {
        {"watched", Rewarded}, {"skipped", Skipped}, {"load-fails", LoadFails}, {"show-fails", ShowFails}};
    if (const auto outcome = Outcomes.find(line.text(0)); outcome != Outcomes.end()) {
        // The outcome is set on the phone's own scripted service, which is then put back in use,
        // since an earlier `interlude` may have replaced it.
        phone.services().ads->outcome = outcome->second;
        platform::services().ads = phone.services().ads;
    } else if (line.text(0) == "interlude") {
        platform::services().ads = std::make_shared<platform::InterludeAdService>();
    } else {
        throw Failure("A video is watched, skipped, load-fails, show-fails or interlude");
    }
    // Reached from both branches, once the service is chosen. An unknown word throws before this
    // and leaves the service as it was.
    AdManager::getInstance().setRewardedVideo(platform::settings().rewardedVideoAdUnitId);
});

const Word network("network",
                   [](Phone& phone, const Line& line) { phone.services().activity->connected = line.integer(0) != 0; });

const Word expectSound("expect-sound", [](Phone& phone, const Line& line) {
    // Sound counts as on while the audio is not suspended; 0 expects it off and another number
    // expects it on.
    if (const bool isOn = !phone.services().audio->suspended; isOn != (line.integer(0) != 0)) {
        throw Failure("The sound is {}", isOn ? "on" : "off");
    }
});

const Word expectWallpaper("expect-wallpaper", [](Phone& phone, const Line& line) {
    // Taking the list also empties it, so the next check sees only what is shared after this one,
    // and exactly one picture must have come since the last.
    const auto shared = std::exchange(phone.services().activity->sharedPictures, {});
    if (shared.size() != 1) {
        throw Failure("{} pictures were shared", shared.size());
    }
    const std::filesystem::path path = shared.front();
    // The number is padded to three digits, so 7 expects wallpaper_007.png. The path must also be
    // absolute and lead to something that exists.
    if (path.filename() != fmt::format("wallpaper_{:03}.png", line.integer(0)) || !path.is_absolute() ||
        !std::filesystem::exists(path)) {
        throw Failure("The picture is {}, which must be the full path of a file", shared.front());
    }
});

}  // namespace
}  // namespace drive
