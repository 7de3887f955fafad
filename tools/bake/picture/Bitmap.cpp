/*
 * Holds the pixels between vector drawings and image files: librsvg draws SVG into them, libpng
 * reads and writes PNG, and libwebp writes WebP. The conversions work on tightly packed RGBA rows,
 * so a library with padded rows has to be copied row by row. Failures are thrown, with a source
 * location where SVG markup is at fault. paste combines bitmaps and trusts the caller for the room
 * it needs.
 */
#include "bake/picture/Bitmap.h"

#include <cstring>

#include <librsvg/rsvg.h>
#include <png.h>
#include <webp/encode.h>

namespace bake {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

}  // namespace

// Relies on width_ being declared before pixels_, because offsetOf reads it. The zeroed bytes make
// each pixel transparent.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(offsetOf(0, height)) {}

Bitmap Bitmap::rasterize(const std::string& svg, const Location& where) {
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) {
        // Takes ownership of the error, so it is freed after its message has been copied into the
        // exception.
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        throw Error(where, "the picture is not valid SVG: {}", error->message);
    }
    const GObjectPtr<GdkPixbuf> image(rsvg_handle_get_pixbuf(handle.get()), g_object_unref);
    if (!image) {
        throw Error(where, "the picture cannot be drawn");
    }
    Bitmap bitmap(gdk_pixbuf_get_width(image.get()), gdk_pixbuf_get_height(image.get()));
    const guint8* row = gdk_pixbuf_read_pixels(image.get());
    // The source advances by its row stride, which may include padding, while the target rows
    // follow each other directly.
    for (int y = 0; y < bitmap.height_; ++y, row += gdk_pixbuf_get_rowstride(image.get())) {
        std::memcpy(&bitmap.pixels_[bitmap.offsetOf(0, y)], row, bitmap.offsetOf(bitmap.width_, 0));
    }
    return bitmap;
}

Bitmap Bitmap::decodePng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // The header read above supplies the size for the buffer; the format set here makes the
        // second read convert to RGBA whatever the file stores.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr)) {
            return bitmap;
        }
    }
    throw std::runtime_error(fmt::format("a PNG cannot be read: {}", image.message));
}

std::string Bitmap::encodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write call replaces it with the real length, to which the
    // result is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("a PNG cannot be written: {}", image.message));
    }
    return bytes.substr(0, size);
}

std::string Bitmap::encodeWebp() const {
    constexpr int Effort = 1;
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    bool encoded = WebPPictureInit(&picture) && WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, Effort);
    // Lossless encoding needs ARGB input. The fields are set after WebPPictureInit, which would
    // reset them, and before the import, which depends on them.
    picture.use_argb = 1;
    picture.width = width_;
    picture.height = height_;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    encoded =
        encoded && WebPPictureImportRGBA(&picture, pixels_.data(), width_ * Channels) && WebPEncode(&config, &picture);
    // Copied before the writer is cleared, which frees its memory. The failure is thrown only
    // after both cleanups, so nothing leaks on that path.
    std::string bytes(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded) {
        throw std::runtime_error("a WebP cannot be written");
    }
    return bytes;
}

// The source must not be empty, and the target needs `border` pixels of room on each side, because
// nothing here checks the bounds.
void Bitmap::paste(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height_ + border; ++row) {
        // With a border of 2 and 10 source rows, rows -2 and -1 repeat row 0, and rows 10 and 11
        // repeat row 9. Corners thus get the corner pixel.
        const int sourceRow = std::clamp(row, 0, source.height_ - 1);
        std::uint8_t* target = &pixels_[offsetOf(x, y + row)];
        std::memcpy(target, source.at(0, sourceRow), source.offsetOf(source.width_, 0));
        for (int step = 1; step <= border; ++step) {
            std::memcpy(target - step * Channels, source.at(0, sourceRow), Channels);
            std::memcpy(target + (source.width_ - 1 + step) * Channels, source.at(source.width_ - 1, sourceRow),
                        Channels);
        }
    }
}

}  // namespace bake
