#pragma once

#include "platform/AudioKit.h"

namespace rktlib {

/// One piece of music that loops until this object goes. A file that does not open plays as silence.
class Bgm {
public:
    Bgm(platform::AudioKit& kit, std::string path);

    const std::string& path() const { return path_; }
    void play(platform::AudioMixer& mixer);

private:
    std::string path_;
    std::unique_ptr<platform::AudioSound> stream_;
};

}  // namespace rktlib
