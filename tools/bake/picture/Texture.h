#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/picture/Drawing.h"

namespace bake {

class Task;

/// One image file of the assets, made of drawings. Measures are in pixels.
struct Texture {
    struct Item {
        std::shared_ptr<const Drawing> drawing;
        int x = 0;
        int y = 0;
    };

    /// A texture that is just this drawing.
    static Texture of(std::string assetPath, std::shared_ptr<const Drawing> drawing);

    /// Writes a PNG or WebP, going by the path. With lettering in it, that file is the English one, and each other
    /// language gets "name_ja.png" and so on beside it.
    void write(Task& task) const;

    std::string assetPath;
    int width = 0;
    int height = 0;
    int border = 0;  ///< around each item, filled with its edge
    std::vector<Item> items;
};

}  // namespace bake
