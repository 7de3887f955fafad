/*
 * Changes the volumes and the music track and passes them to the sound manager. A volume step is
 * clamped, stored and sent on as a fraction. A track change walks round the track list past locked
 * entries and stores only the index; playBgm later looks up the file for it.
 */
#include "foundation/settings/SystemSettings.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "foundation/data/PathUtils.h"
#include "foundation/sound/SoundManager.h"
#include "rules/inventory/Inventory.h"

namespace {

int clampVolume(std::int64_t step) {
    return static_cast<int>(std::clamp<std::int64_t>(step, SystemSettings::MinVolume, SystemSettings::MaxVolume));
}

float toMixerVolume(int step) {
    // Clamps again because a loaded step may lie outside the range. Step 4 of 8 gives 0.5.
    return static_cast<float>(clampVolume(step)) / SystemSettings::MaxVolume;
}

int getTrackCount() {
    return static_cast<int>(GameDataManager::getInstance().getBgmList().size());
}

int wrap(std::int64_t index, int count) {
    // A remainder takes the sign of the index, so count is added before the second one: -1 of 5
    // tracks gives -1, then 4. The count must not be zero.
    return static_cast<int>((index % count + count) % count);
}

bool isTrackUnlocked(int index) {
    const auto* track = GameDataManager::getInstance().findBgm(index);
    // A negative flag means that the track needs no unlocking.
    return track != nullptr &&
           (track->unlock_flag() < 0 || Inventory::getInstance().getSystemFlag(track->unlock_flag()));
}

}  // namespace

void SystemSettings::turnBgmVolume(int steps) {
    // Added in 64 bits, so that an extreme loaded value cannot overflow before the clamp.
    bgmVolume_ = clampVolume(std::int64_t{bgmVolume_} + steps);
    applyBgmVolume();
}

void SystemSettings::turnSeVolume(int steps) {
    seVolume_ = clampVolume(std::int64_t{seVolume_} + steps);
    applySeVolume();
}

void SystemSettings::applyBgmVolume() const {
    rktlib::SoundManager::getInstance().setBgmVolume(toMixerVolume(bgmVolume_));
}

void SystemSettings::applySeVolume() const {
    rktlib::SoundManager::getInstance().setSeVolume(toMixerVolume(seVolume_));
}

int SystemSettings::getBgmIndexWithDirection(int direction) const {
    const int count = getTrackCount();
    const std::int64_t step = std::clamp(direction, -1, 1);
    // The last round comes back to the current track. From index 4 of 5 going forward, the order
    // is 0, 1, 2, 3, 4.
    for (int distance = 1; distance <= count; ++distance) {
        if (const int candidate = wrap(bgmIndex_ + distance * step, count); isTrackUnlocked(candidate)) {
            return candidate;
        }
    }
    return bgmIndex_;
}

void SystemSettings::stepBgm(int direction) {
    if (const int count = getTrackCount(); count > 0) {
        // With no track unlocked the stored index comes back as it is, and wrapping brings it into
        // the list.
        bgmIndex_ = wrap(getBgmIndexWithDirection(direction), count);
    }
}

void SystemSettings::playBgm() const {
    if (const auto* track = GameDataManager::getInstance().findBgm(bgmIndex_)) {
        rktlib::SoundManager::getInstance().playBgm(
            PathUtils::getBgmPath(flatbuffers::GetStringView(track->file_name())));
    }
}
