/*
 * Plays the effects of one sound bank by the hash of their names. The constructor records the
 * position of each name, the first play of an effect makes its sound, and later plays reuse it.
 * Both play methods log a content fault when no sound could be had.
 */
#include "foundation/sound/Bank.h"

#include "engine/base/Log.h"
#include "foundation/Hash.h"

namespace rktlib {

Bank::Bank(platform::AudioKit& kit, std::string path) : path_(std::move(path)), bank_(kit.loadBank(path_)) {
    if (!bank_) {
        engine::log::contentFault("Cannot load the sound bank {}", path_);
        return;
    }
    std::size_t index = 0;
    for (const std::string& name : bank_->soundNames()) {
        // If two names share a hash, the later one takes the entry.
        effects_[fnv1Hash(name)].index = index++;
    }
}

void Bank::play(platform::AudioMixer& mixer, std::string_view name) {
    if (!tryToPlay(mixer, fnv1Hash(name))) {
        engine::log::contentFault("{} has no sound \"{}\"", path_, name);
    }
}

void Bank::play(platform::AudioMixer& mixer, std::uint32_t nameHash) {
    if (!tryToPlay(mixer, nameHash)) {
        engine::log::contentFault("{} has no sound whose name hashes to {:#010x}", path_, nameHash);
    }
}

bool Bank::tryToPlay(platform::AudioMixer& mixer, std::uint32_t nameHash) {
    const auto found = effects_.find(nameHash);
    if (found == effects_.end()) {
        return false;
    }
    Se& effect = found->second;
    // A sound that could not be made stays null, so the next play tries again.
    if (!effect.sound) {
        effect.sound = bank_->newSound(effect.index);
    }
    if (effect.sound) {
        effect.sound->play(mixer);
    }
    return effect.sound != nullptr;
}

}  // namespace rktlib
