#pragma once

#include <cstdint>

#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/save/Msgpack.h"
#include "foundation/text/LocalizeManager.h"

/// The player's language, volumes, music track and screen rotation.
class SystemSettings {
public:
    using LangType = LocalizeManager::LangType;
    using DeviceRotationType = DeviceRotationManager::DeviceRotationType;

    static constexpr int MinVolume = 0;
    static constexpr int MaxVolume = 8;

    LangType getLangType() const { return langType_; }
    void setLangType(LangType type) { langType_ = type; }
    DeviceRotationType getDeviceRotationType() const { return rotationType_; }
    void setDeviceRotationType(DeviceRotationType type) { rotationType_ = type; }

    /// Steps from MinVolume to MaxVolume. A turn reaches the mixer at once.
    int getBgmVolume() const { return bgmVolume_; }
    int getSeVolume() const { return seVolume_; }
    void turnUpBgmVolume() { turnBgmVolume(+1); }
    void turnDownBgmVolume() { turnBgmVolume(-1); }
    void turnUpSeVolume() { turnSeVolume(+1); }
    void turnDownSeVolume() { turnSeVolume(-1); }
    void applyBgmVolume() const;
    void applySeVolume() const;

    int getBgmIndex() const { return bgmIndex_; }
    /// These choose an unlocked track without starting it.
    void setBgmToNext() { stepBgm(+1); }
    void setBgmToPrev() { stepBgm(-1); }
    /// The nearest unlocked track that way round the list, else the stored one.
    int getBgmIndexWithDirection(int direction) const;
    void playBgm() const;

    MSGPACK_DEFINE(langType_, bgmVolume_, seVolume_, bgmIndex_, rotationType_);

private:
    static constexpr int DefaultVolume = 4;

    void turnBgmVolume(int steps);
    void turnSeVolume(int steps);
    void stepBgm(int direction);

    LangType langType_ = LangType::Device;
    std::int32_t bgmVolume_ = DefaultVolume;
    std::int32_t seVolume_ = DefaultVolume;
    std::int32_t bgmIndex_ = 0;
    DeviceRotationType rotationType_{};
};
