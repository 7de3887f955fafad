#pragma once

#include "foundation/Singleton.h"
#include "platform/RotationSettings.h"

/// Gathers what decides whether the screen may turn, and tells the device, which does the turning.
class DeviceRotationManager : public Singleton<DeviceRotationManager> {
public:
    using DeviceRotationType = platform::RotationSettings::Type;

    /// Adds a reason to keep the screen as it is; enable() takes one away.
    void disable() { ++blocks_; }
    void enable() { --blocks_; }
    bool isEnable() const { return blocks_ == 0; }

    void setDeviceRotationType(DeviceRotationType type) { type_ = type; }
    DeviceRotationType getDeviceRotationType() const { return type_; }
    void setLandscapeEnabled(bool enabled) { landscapeEnabled_ = enabled; }

    /// Reads from the inventory whether landscape is unlocked, then pushes the settings to the device.
    void updateDeviceSetting();
    void update() { updateDeviceSetting(); }
    /// Nothing to do: every device reports a new size by itself.
    void reevaluateScreenSize() {}

private:
    int blocks_ = 0;
    DeviceRotationType type_ = DeviceRotationType::Device;
    bool landscapeEnabled_ = false;
};
