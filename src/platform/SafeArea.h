#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Geometry.h"
#include "platform/RotationSettings.h"

/// What a camera, a notch or a gesture bar covers of a device's screen. A device knows it held upright; turned, the
/// same edges of the device stand at other edges of the picture.
namespace platform {

/// Where the insets of a device held upright stand when it shows the picture so. A device turned into landscape is
/// turned a quarter anticlockwise, as phones usually are: its top edge goes to the left.
constexpr engine::Insets turnInsets(const engine::Insets& upright, Orientation picture) {
    if (picture == Orientation::Portrait) {
        return upright;
    }
    return {upright.right, upright.bottom, upright.left, upright.top};
}

/// Reads "TOP,RIGHT,BOTTOM,LEFT", four whole numbers of pixels, none below 0; nothing when the text is not so.
std::optional<engine::Insets> parseInsets(std::string_view text);

}  // namespace platform
