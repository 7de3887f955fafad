/*
 * Implements the mixers, banks and sounds that the kit hands out. Mixers and sounds write straight
 * into the kit's public members through references, so the kit must outlive them. A bank makes
 * effects, which just add their name to the played list, whereas a stream also counts as the
 * current music until it is destroyed or another one starts.
 */
#include "platform/recording/RecordingAudioKit.h"

#include "platform/SoundBankFile.h"

namespace platform {
namespace {

class Mixer final : public AudioMixer {
public:
    // The reference points at a map entry, which stays in place when other mixers are added.
    // Asking for a name again resets its volume to 1.
    explicit Mixer(float& volume) : volume_(volume) { volume_ = 1; }

    void setVolume(float volume) override { volume_ = volume; }

private:
    float& volume_;
};

class Effect final : public AudioSound {
public:
    Effect(RecordingAudioKit& kit, std::string name) : kit_(kit), name_(std::move(name)) {}

    void play(AudioMixer&) override { kit_.played.push_back(name_); }

private:
    RecordingAudioKit& kit_;
    std::string name_;
};

class Stream final : public AudioSound {
public:
    Stream(RecordingAudioKit& kit, std::string path) : kit_(kit), path_(std::move(path)) {}
    ~Stream() override {
        // A stream that has been replaced leaves the note alone: if B started before A is
        // destroyed, B remains the music.
        if (kit_.music == path_) {
            kit_.music.clear();
        }
    }

    void play(AudioMixer&) override {
        kit_.played.push_back(path_);
        kit_.music = path_;
    }

private:
    RecordingAudioKit& kit_;
    std::string path_;
};

class Bank final : public AudioBank {
public:
    Bank(RecordingAudioKit& kit, std::vector<std::string> names) : kit_(kit), names_(std::move(names)) {}

    std::vector<std::string> soundNames() const override { return names_; }
    // The index follows the order of soundNames() and must be below its size.
    std::unique_ptr<AudioSound> newSound(std::size_t index) override {
        return std::make_unique<Effect>(kit_, names_[index]);
    }

private:
    RecordingAudioKit& kit_;
    std::vector<std::string> names_;
};

}  // namespace

std::unique_ptr<AudioMixer> RecordingAudioKit::newMixer(const std::string& name) {
    return std::make_unique<Mixer>(volumes[name]);
}

std::unique_ptr<AudioBank> RecordingAudioKit::loadBank(const std::string& assetPath) {
    const auto file = SoundBankFile::read(assetPath);
    return file ? std::make_unique<Bank>(*this, file->names()) : nullptr;
}

std::unique_ptr<AudioSound> RecordingAudioKit::openLoopingStream(const std::string& assetPath) {
    return engine::Files::exists(assetPath) ? std::make_unique<Stream>(*this, assetPath) : nullptr;
}

}  // namespace platform
