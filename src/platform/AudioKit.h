#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One volume control over the sounds that are put on it.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    /// From 0 to 1; heard at once.
    virtual void setVolume(float volume) = 0;
};

/// One voice: playing it again restarts it. It stops when destroyed, and must go before its mixer, bank and kit.
class AudioSound {
public:
    virtual ~AudioSound() = default;

    virtual void play(AudioMixer& mixer) = 0;
};

/// A file of short named effects, held in memory.
class AudioBank {
public:
    virtual ~AudioBank() = default;

    virtual std::vector<std::string> soundNames() const = 0;
    /// Null when the sound cannot be decoded.
    virtual std::unique_ptr<AudioSound> newSound(std::size_t index) = 0;
};

/// The device's sound output. This class itself never starts, which leaves the game silent.
class AudioKit {
public:
    virtual ~AudioKit() = default;

    /// Nothing else may be called unless this succeeded.
    virtual bool start() { return false; }
    virtual void update() {}
    virtual void suspend() {}
    virtual void resume() {}
    virtual void shutdown() {}

    virtual std::unique_ptr<AudioMixer> newMixer(const std::string& /*name*/) { return nullptr; }
    /// Null when the asset is missing or malformed.
    virtual std::unique_ptr<AudioBank> loadBank(const std::string& /*assetPath*/) { return nullptr; }
    /// Music that is decoded while it plays and loops without end. Null when the asset is missing or malformed.
    virtual std::unique_ptr<AudioSound> openLoopingStream(const std::string& /*assetPath*/) { return nullptr; }
};

}  // namespace platform
