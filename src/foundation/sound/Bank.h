#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/AudioKit.h"

namespace rktlib {

/// The sound effects of one file, by the hash of their names. Each has one voice, made when it first plays.
class Bank {
public:
    /// A file that does not load gives a bank without sounds.
    Bank(platform::AudioKit& kit, std::string path);

    void play(platform::AudioMixer& mixer, std::string_view name);
    void play(platform::AudioMixer& mixer, std::uint32_t nameHash);

private:
    struct Se {
        std::size_t index = 0;
        std::unique_ptr<platform::AudioSound> sound;
    };

    bool tryToPlay(platform::AudioMixer& mixer, std::uint32_t nameHash);

    std::string path_;
    std::unique_ptr<platform::AudioBank> bank_;
    std::unordered_map<std::uint32_t, Se> effects_;  ///< after bank_, so that the voices go first
};

}  // namespace rktlib
