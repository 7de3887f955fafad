#pragma once

#include "foundation/Singleton.h"
#include "foundation/save/IGameState.h"
#include "foundation/settings/LicenseCardSettings.h"
#include "foundation/settings/SystemSettings.h"

/// The save block of the player's settings, which it also applies to language, sound and rotation.
class PreferencesManager final : public Singleton<PreferencesManager>, public IGameState {
public:
    /// Back to the defaults; nothing is applied.
    void initialize();
    /// A load does not apply what it loaded; the loader calls this.
    void applySystemSettings() const;

    void setLanguageType(SystemSettings::LangType type);
    void setDeviceRotationType(SystemSettings::DeviceRotationType type);

    int getBgmVolume() const { return system_.getBgmVolume(); }
    int getSeVolume() const { return system_.getSeVolume(); }
    void turnUpBgmVolume() { system_.turnUpBgmVolume(); }
    void turnDownBgmVolume() { system_.turnDownBgmVolume(); }
    void turnUpSeVolume() { system_.turnUpSeVolume(); }
    void turnDownSeVolume() { system_.turnDownSeVolume(); }

    int getBgmIndex() const { return system_.getBgmIndex(); }
    void setBgmToNext() { system_.setBgmToNext(); }
    void setBgmToPrev() { system_.setBgmToPrev(); }
    void playBgm() const { system_.playBgm(); }

    LicenseCardSettings& getLicenseCardSettings() { return card_; }

    std::uint32_t getStateTag() const override { return makeTag("PREF"); }
    rktlib::ErrorCode serialize(StatePacker& packer) override;
    /// A save without this block loads as the defaults.
    rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override;

    MSGPACK_DEFINE(system_, card_);

private:
    SystemSettings system_;
    LicenseCardSettings card_;
};
