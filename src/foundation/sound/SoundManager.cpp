/*
 * Owns the mixers, the bank and the music, and forwards calls to them. The kit pointer is set only
 * after a successful start and the mixers are made right behind it, so the other methods test just
 * kit_ or bank_.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/sound/Bank.h"
#include "foundation/sound/Bgm.h"
#include "platform/Services.h"

namespace rktlib {

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() {
    if (kit_) {
        // Music and effects go before the mixers they were played on, and all of them before the
        // kit shuts down.
        bgm_.reset();
        bank_.reset();
        bgmMixer_.reset();
        seMixer_.reset();
        kit_->shutdown();
    }
}

void SoundManager::initialize() {
    // A failed start leaves kit_ null, so a later call can try again.
    if (kit_ || !platform::services().audio->start()) {
        return;
    }
    kit_ = platform::services().audio;
    bgmMixer_ = kit_->newMixer("bgm");
    seMixer_ = kit_->newMixer("se");
}

void SoundManager::update() {
    if (kit_) {
        kit_->update();
    }
}

void SoundManager::suspend() {
    if (kit_) {
        kit_->suspend();
    }
}

void SoundManager::resume() {
    if (kit_) {
        kit_->resume();
    }
}

void SoundManager::loadBank(const std::string& path) {
    if (kit_) {
        bank_ = std::make_unique<Bank>(*kit_, path);
    }
}

void SoundManager::playSe(std::string_view name) {
    if (bank_) {
        bank_->play(*seMixer_, name);
    }
}

void SoundManager::playSe(std::uint32_t nameHash) {
    if (bank_) {
        bank_->play(*seMixer_, nameHash);
    }
}

void SoundManager::playBgm(const std::string& path) {
    // Only the path is compared, so music that failed to open is not tried again until stopBgm or
    // another path.
    if (!kit_ || (bgm_ && bgm_->path() == path)) {
        return;
    }
    // The new music is opened before the old one is released.
    bgm_ = std::make_unique<Bgm>(*kit_, path);
    bgm_->play(*bgmMixer_);
}

void SoundManager::stopBgm() {
    bgm_.reset();
}

void SoundManager::setBgmVolume(float volume) {
    if (kit_) {
        bgmMixer_->setVolume(volume);
    }
}

void SoundManager::setSeVolume(float volume) {
    if (kit_) {
        seMixer_->setVolume(volume);
    }
}

}  // namespace rktlib
