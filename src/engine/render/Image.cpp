/*
 * Converts between PNG or WebP bytes and premultiplied RGBA pixels. Decoding reads the size from
 * the header, allocates the picture by it, lets libwebp or libpng write straight into those
 * pixels, and multiplies in the alpha afterwards; encoding divides it out again into a copy. Bad
 * input gives nullopt, a failed encoding an empty string.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include <png.h>
#include <webp/decode.h>

namespace engine {
namespace {

static_assert(sizeof(Color4) == 4, "codecs and GL read the pixels as packed bytes");

// Bounds what a header can make decode allocate: 8192 by 8192 pixels of 4 bytes are 256 MiB.
constexpr unsigned MaxSide = 8192;

/// libpng's simplified reader or writer, freed on every path.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    // A copy would share libpng's internal state, and both destructors would free it.
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    bool open(std::string_view file) { return png_image_begin_read_from_memory(this, file.data(), file.size()); }
};

const uint8_t* bytesOf(std::string_view file) {
    return reinterpret_cast<const uint8_t*>(file.data());
}

bool isWebp(std::string_view file) {
    return file.starts_with("RIFF");
}

bool decodeWebp(std::string_view file, Image& image) {
    const auto pixels = image.getPixels();
    return WebPDecodeRGBAInto(bytesOf(file), file.size(), reinterpret_cast<uint8_t*>(pixels.data()),
                              pixels.size_bytes(), image.getSize().width * sizeof(Color4)) != nullptr;
}

bool decodePng(std::string_view file, Image& image) {
    Png png;
    if (!png.open(file)) {
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    return png_image_finish_read(&png, nullptr, image.getPixels().data(), 0, nullptr);
}

// Adding half the alpha rounds the division. With FullChannel at 255, channel 64 at alpha 128
// gives (16320 + 64) / 128 = 128. Channel 200 at alpha 100 comes to 510, which is cut to 255
// before the narrowing could wrap it.
Color4 straightened(Color4 pixel) {
    if (pixel.a == 0) {
        return {0, 0, 0, 0};
    }
    // Additive drawing can leave a channel above its alpha.
    const auto scale = [&](int channel) {
        return static_cast<uint8_t>(std::min<int>(FullChannel, (channel * FullChannel + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Image::Image(PixelSize size, Color4 fill) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height, fill) {}

std::optional<PixelSize> Image::peekSize(std::string_view file) {
    PixelSize size;
    if (isWebp(file)) {
        WebPGetInfo(bytesOf(file), file.size(), &size.width, &size.height);
    } else if (Png png; png.open(file)) {
        size = {static_cast<int>(png.width), static_cast<int>(png.height)};
    }
    // A header that cannot be read leaves both sides 0, which is refused here. As unsigned, a
    // negative side becomes a huge one and fails too.
    const auto isSane = [](unsigned side) { return side > 0 && side <= MaxSide; };
    if (!isSane(size.width) || !isSane(size.height)) {
        return std::nullopt;
    }
    return size;
}

std::optional<Image> Image::decode(std::string_view file) {
    const auto size = peekSize(file);
    if (!size) {
        return std::nullopt;
    }
    Image image(*size);
    if (!(isWebp(file) ? decodeWebp(file, image) : decodePng(file, image))) {
        return std::nullopt;
    }
    for (Color4& pixel : image.pixels_) {
        if (pixel.a != FullChannel) {
            pixel = premultiply(pixel.rgb(), pixel.a);
        }
    }
    return image;
}

std::string Image::encodePng() const {
    std::vector<Color4> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), straightened);

    Png png;
    png.width = size_.width;
    png.height = size_.height;
    png.format = PNG_FORMAT_RGBA;
    // An upper bound; the writer replaces it with the real length, to which the string is then
    // cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(length, '\0');
    const bool written = png_image_write_to_memory(&png, file.data(), &length, 0, straight.data(), 0, nullptr);
    file.resize(written ? length : 0);
    return file;
}

// Of 5 rows, 0 and 4, then 1 and 3 change places, and row 2 stays.
void Image::flipRows() {
    for (int row = 0; row < size_.height / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + size_.width, &at(0, size_.height - 1 - row));
    }
}

}  // namespace engine
