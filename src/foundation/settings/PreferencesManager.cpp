/*
 * Keeps the settings as one save block and pushes them to the language, sound and rotation
 * services. The language and rotation setters store the new value first and then apply all
 * settings, while a load only replaces the values.
 */
#include "foundation/settings/PreferencesManager.h"

#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"

using rktlib::ErrorCode;

void PreferencesManager::initialize() {
    system_ = {};
    card_ = {};
}

void PreferencesManager::applySystemSettings() const {
    LocalizeManager::getInstance().setLangType(system_.getLangType());
    system_.applyBgmVolume();
    system_.applySeVolume();
    auto& rotation = DeviceRotationManager::getInstance();
    rotation.setDeviceRotationType(system_.getDeviceRotationType());
    rotation.updateDeviceSetting();
}

void PreferencesManager::setLanguageType(SystemSettings::LangType type) {
    system_.setLangType(type);
    applySystemSettings();
}

void PreferencesManager::setDeviceRotationType(SystemSettings::DeviceRotationType type) {
    system_.setDeviceRotationType(type);
    applySystemSettings();
}

ErrorCode PreferencesManager::serialize(StatePacker& packer) {
    return packer.pack(*this);
}

ErrorCode PreferencesManager::deserialize(StateUnpacker& unpacker, std::uint32_t) {
    const ErrorCode result = unpacker.unpack(*this);
    // A failed conversion can leave some fields already loaded, so both parts return to their
    // defaults together. A missing block counts as success, but a damaged one still reports its
    // error.
    if (result != ErrorCode::Success) {
        initialize();
    }
    return result == ErrorCode::BlockNotPresent ? ErrorCode::Success : result;
}
