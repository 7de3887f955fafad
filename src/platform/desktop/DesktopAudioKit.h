#pragma once

#include "platform/AudioKit.h"

namespace platform {

/// Sound through SDL2_mixer. Every effect has a channel of its own, and one stream plays at a time.
class DesktopAudioKit final : public AudioKit {
public:
    bool start() override;
    void suspend() override;
    void resume() override;
    void shutdown() override;

    std::unique_ptr<AudioMixer> newMixer(const std::string& name) override;
    std::unique_ptr<AudioBank> loadBank(const std::string& assetPath) override;
    std::unique_ptr<AudioSound> openLoopingStream(const std::string& assetPath) override;

    bool isSuspended() const { return suspended_; }

private:
    bool suspended_ = false;
};

}  // namespace platform
