#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace preview {

/// Which moments of an asset to show.
struct Poses {
    static constexpr const char* AllAnimations = "all";

    std::vector<std::string> animations;          ///< none: the one that shows the layout at rest
    std::vector<int> frames;                      ///< none: see `strip`
    int strip = 1;                                ///< this many frames, evenly spread and ending at the last
    std::map<std::string, std::string> textures;  ///< replacements, by the name in the layout
};

/// One asset, frozen at one or more moments.
struct Subject {
    struct Still {
        std::string caption;
        engine::RefPtr<engine::Node> node;
    };

    /// Plays a layout or a particle effect on the director up to each moment; a picture has only one.
    static Subject load(const std::string& assetPath, const Poses& poses);

    std::vector<Still> stills;
};

/// The asset paths that a name on the command line stands for: one file, or what can be shown in a folder.
/// The leading "gr/anim/" or "gr/img/" and the extension may be left out. Throws when there is nothing.
std::vector<std::string> findAssets(const std::string& name);

}  // namespace preview
