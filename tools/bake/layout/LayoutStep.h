#pragma once

#include <string>
#include <string_view>

namespace bake {

class Baker;

/// Everything that is drawn: one task for each folder of content/layouts/, whose layouts share their atlases and
/// nested files, and the stand-alone images.
void addLayoutTasks(Baker& baker);

/// The kind of name under which each baked layout defines its placeholders, the parts whose names begin with "null_",
/// so that data which puts something on one can refer to it.
inline constexpr const char* PlaceholderName = "placeholder";

/// A placeholder part of the animation file at that asset path.
inline std::string placeholderName(std::string_view assetPath, std::string_view part) {
    return std::string(assetPath) + ":" + std::string(part);
}

}  // namespace bake
