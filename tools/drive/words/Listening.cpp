// The words that check what would be heard.

#include "drive/Word.h"

namespace drive {
namespace {

// Compares the phone's audio service with what a script expects and throws a Failure where they
// differ; a music name such as theme is first made into audio/bgm/theme.ogg.
const Word expectMusic("expect-music", [](Phone& phone, const Line& line) {
    const std::string& music = phone.services().audio->music;
    if (music != "audio/bgm/" + line.text(0) + ".ogg") {
        throw Failure("The music is '{}'", music);
    }
});

// The expected number is narrowed to float first, since 0.7 as a double would not equal 0.7f.
const Word expectVolume("expect-volume", [](Phone& phone, const Line& line) {
    const float volume = phone.services().audio->volumes.at(line.text(0));
    if (volume != static_cast<float>(line.number(1))) {
        throw Failure("The volume is {}", volume);
    }
});

}  // namespace
}  // namespace drive
