#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace bake {

/// RGBA pixels with straight alpha, top row first.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    static Bitmap rasterize(const std::string& svg, const Location& where);
    static Bitmap decodePng(const std::string& bytes);

    std::string encodePng() const;
    /// Without loss.
    std::string encodeWebp() const;

    /// Copies `source` to (x, y), and repeats its edges `border` pixels outward so that filtering meets no neighbour.
    void paste(const Bitmap& source, int x, int y, int border);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The four channels of a pixel.
    const std::uint8_t* at(int x, int y) const { return pixels_.data() + offsetOf(x, y); }

private:
    static constexpr int Channels = 4;

    std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * Channels; }

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace bake
