#pragma once

#include <map>

#include "platform/AudioKit.h"

namespace platform {

/// Opens the real assets, so that missing ones are noticed, but only notes what would be heard.
class RecordingAudioKit final : public AudioKit {
public:
    std::vector<std::string> played;       ///< effect names and music paths, in order
    std::string music;                     ///< path of the music that plays now
    std::map<std::string, float> volumes;  ///< by mixer name
    bool suspended = false;

    bool start() override { return true; }
    void suspend() override { suspended = true; }
    void resume() override { suspended = false; }
    std::unique_ptr<AudioMixer> newMixer(const std::string& name) override;
    std::unique_ptr<AudioBank> loadBank(const std::string& assetPath) override;
    std::unique_ptr<AudioSound> openLoopingStream(const std::string& assetPath) override;
};

}  // namespace platform
