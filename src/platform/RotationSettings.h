#pragma once

namespace platform {

/// The shape of the screen, or of the picture on it.
enum class Orientation { Portrait, Landscape };

/// Which shapes of the screen the game allows at the moment.
struct RotationSettings {
    enum class Type { Device, Portrait, Landscape };

    bool enabled = true;  ///< false while the picture must keep its shape
    Type type = Type::Device;
    bool landscapeAllowed = false;

    /// The shape the picture is to have, when it has `current` and the device is held as `device`.
    constexpr Orientation choose(Orientation current, Orientation device) const {
        if (!enabled) {
            return current;
        }
        if (!landscapeAllowed || type == Type::Portrait) {
            return Orientation::Portrait;
        }
        return type == Type::Landscape ? Orientation::Landscape : device;
    }

    bool operator==(const RotationSettings&) const = default;
};

}  // namespace platform
