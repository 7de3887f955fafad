/*
 * Opens a looping stream and starts it on the given mixer; a failed open is logged once, and play
 * then does nothing.
 */
#include "foundation/sound/Bgm.h"

#include "engine/base/Log.h"

namespace rktlib {

Bgm::Bgm(platform::AudioKit& kit, std::string path) : path_(std::move(path)), stream_(kit.openLoopingStream(path_)) {
    if (!stream_) {
        engine::log::contentFault("Cannot open the music {}", path_);
    }
}

void Bgm::play(platform::AudioMixer& mixer) {
    if (stream_) {
        stream_->play(mixer);
    }
}

}  // namespace rktlib
