/*
 * Plays sound through SDL2_mixer. Once the device is open, the waves of a bank become effects,
 * while looping streams go through the library's single music slot. A sound joins a mixer when it
 * is played, and from then on follows that mixer's volume. Sounds ask the kit whether it is
 * suspended, through a reference, so the kit must outlive them and the banks that make them.
 */
#include "platform/desktop/DesktopAudioKit.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "platform/SoundBankFile.h"

namespace platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
// Must not be -1 either, since Mix_Volume takes that as all channels.
constexpr int MusicChannel = -100;  // stands for the stream, which has no channel number
constexpr int Forever = -1;
constexpr int AllChannels = -1;

class Mixer final : public AudioMixer {
public:
    void setVolume(float volume) override {
        // A volume of 0.5 becomes 64 of the library's 128; values outside 0 to 1 are clamped
        // first.
        volume_ = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        for (const int channel : channels_) {
            applyTo(channel);
        }
    }

    // The volume may have been set before this channel was known, so it is applied here as well.
    void take(int channel) {
        channels_.insert(channel);
        applyTo(channel);
    }

private:
    void applyTo(int channel) const {
        if (channel == MusicChannel) {
            Mix_VolumeMusic(volume_);
        } else {
            Mix_Volume(channel, volume_);
        }
    }

    int volume_ = MIX_MAX_VOLUME;
    std::set<int> channels_;
};

class Effect final : public AudioSound {
public:
    Effect(const DesktopAudioKit& kit, Mix_Chunk* chunk) : kit_(kit), chunk_(chunk, Mix_FreeChunk) {
        Mix_AllocateChannels(channel_ + 1);
    }

    /// While the kit is suspended the effect is dropped: it would come too late to mean anything.
    void play(AudioMixer& mixer) override {
        if (!kit_.isSuspended()) {
            // The volume is set before the sound starts, so that it does not begin at the
            // channel's old level. The cast relies on the mixer coming from newMixer().
            static_cast<Mixer&>(mixer).take(channel_);
            Mix_PlayChannel(channel_, chunk_.get(), 0);
        }
    }

private:
    const DesktopAudioKit& kit_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
    // The count of channels so far is the number of the next one: with 8 allocated, this effect
    // takes channel 8 and the constructor raises the count to 9.
    int channel_ = Mix_AllocateChannels(AllChannels);
};

class Stream final : public AudioSound {
public:
    Stream(const DesktopAudioKit& kit, Mix_Music* music) : kit_(kit), music_(music, Mix_FreeMusic) {}

    void play(AudioMixer& mixer) override {
        static_cast<Mixer&>(mixer).take(MusicChannel);
        Mix_PlayMusic(music_.get(), Forever);
        // Started and then paused, where an effect would be dropped, so that resume() has music to
        // go on with.
        if (kit_.isSuspended()) {
            Mix_PauseMusic();
        }
    }

private:
    const DesktopAudioKit& kit_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_;
};

class Bank final : public AudioBank {
public:
    Bank(const DesktopAudioKit& kit, SoundBankFile file) : kit_(kit), file_(std::move(file)) {}

    std::vector<std::string> soundNames() const override { return file_.names(); }

    std::unique_ptr<AudioSound> newSound(std::size_t index) override {
        const auto wave = file_.wave(index);
        // The chunk holds converted samples of its own, so the wave is needed only during this
        // call. SDL_TRUE makes the library close the reader.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), SDL_TRUE);
        return chunk ? std::make_unique<Effect>(kit_, chunk) : nullptr;
    }

private:
    const DesktopAudioKit& kit_;
    SoundBankFile file_;
};

}  // namespace

bool DesktopAudioKit::start() {
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        engine::log::warning("Playing without sound: {}", Mix_GetError());
        return false;
    }
    return true;
}

void DesktopAudioKit::suspend() {
    suspended_ = true;
    Mix_Pause(AllChannels);
    Mix_PauseMusic();
}

void DesktopAudioKit::resume() {
    suspended_ = false;
    Mix_Resume(AllChannels);
    Mix_ResumeMusic();
}

void DesktopAudioKit::shutdown() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioMixer> DesktopAudioKit::newMixer(const std::string&) {
    return std::make_unique<Mixer>();
}

std::unique_ptr<AudioBank> DesktopAudioKit::loadBank(const std::string& assetPath) {
    auto file = SoundBankFile::read(assetPath);
    return file ? std::make_unique<Bank>(*this, std::move(*file)) : nullptr;
}

std::unique_ptr<AudioSound> DesktopAudioKit::openLoopingStream(const std::string& assetPath) {
    Mix_Music* music = Mix_LoadMUS(engine::Files::fullPath(assetPath).c_str());
    return music ? std::make_unique<Stream>(*this, music) : nullptr;
}

}  // namespace platform
