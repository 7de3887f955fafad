#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// The size of a picture or of the screen, in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in memory: RGBA bytes with premultiplied alpha, top row first.
class Image {
public:
    explicit Image(PixelSize size, Color4 fill = {0, 0, 0, 0});

    /// The size that the header of a PNG or WebP file states; nothing for other data or an absurd size.
    static std::optional<PixelSize> peekSize(std::string_view file);
    static std::optional<Image> decode(std::string_view file);
    /// The bytes of a PNG file, with straight alpha.
    std::string encodePng() const;

    PixelSize getSize() const { return size_; }
    std::span<Color4> getPixels() { return pixels_; }
    std::span<const Color4> getPixels() const { return pixels_; }
    /// Row 0 is the top row.
    Color4& at(int x, int row) { return pixels_[static_cast<size_t>(row) * size_.width + x]; }
    Color4 at(int x, int row) const { return pixels_[static_cast<size_t>(row) * size_.width + x]; }

    void flipRows();

private:
    PixelSize size_;
    std::vector<Color4> pixels_;
};

}  // namespace engine
