#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"

namespace platform {
class AudioKit;
class AudioMixer;
}  // namespace platform

namespace rktlib {

class Bank;
class Bgm;

/// Plays the effects of one bank and one looping piece of music, each kind at its own volume.
/// Until initialize() has succeeded every call does nothing, so a device without sound plays in silence.
class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager();
    ~SoundManager();

    void initialize();
    void update();
    void suspend();
    void resume();

    void loadBank(const std::string& path);
    /// An effect that is still sounding starts over.
    void playSe(std::string_view name);
    void playSe(std::uint32_t nameHash);

    /// Music that already plays is not restarted.
    void playBgm(const std::string& path);
    void stopBgm();

    /// From 0 to 1.
    void setBgmVolume(float volume);
    void setSeVolume(float volume);

private:
    std::shared_ptr<platform::AudioKit> kit_;  ///< null until it has started
    std::unique_ptr<platform::AudioMixer> bgmMixer_;
    std::unique_ptr<platform::AudioMixer> seMixer_;
    std::unique_ptr<Bank> bank_;
    std::unique_ptr<Bgm> bgm_;
};

}  // namespace rktlib
