#include "engine/render/Texture.h"

#include <utility>

#include <GLES2/gl2.h>

#include "engine/render/Gpu.h"

namespace engine {
namespace {

size_t totalBytes = 0;

}  // namespace

RefPtr<Texture> Texture::make(PixelSize size, PixelSource source, Filter filter) {
    return new Texture(size, std::move(source), filter);
}

RefPtr<Texture> Texture::make(Image image, Filter filter) {
    const PixelSize size = image.getSize();
    return make(
        size, [image = std::move(image)]() mutable { return std::move(image); }, filter);
}

Texture::Texture(PixelSize size, PixelSource source, Filter filter)
    : size_(size), source_(std::move(source)), filter_(filter) {
    totalBytes += getBytes();
}

Texture::~Texture() {
    totalBytes -= getBytes();
    if (name_ != 0) {
        Gpu::getInstance().deleteTextureLater(name_);
    }
}

size_t Texture::getTotalBytes() {
    return totalBytes;
}

size_t Texture::getBytes() const {
    const size_t bytes = sizeof(Color4) * size_.width * size_.height;
    // The smaller levels of a mipmap chain add up to a third of the largest.
    return hasMipmaps_ ? bytes + bytes / 3 : bytes;
}

void Texture::bind(bool reduced) {
    if (name_ == 0) {
        upload();
    }
    glBindTexture(GL_TEXTURE_2D, name_);
    const GLint wrap = repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // One level at a time: blending two doubles the work of a software rasteriser and only softens the picture.
    const bool usesMipmaps = reduced && filter_ == Filter::Mipmapped;
    if (usesMipmaps && !hasMipmaps_) {
        // Most pictures are only ever drawn at about their size, and are spared the memory of the smaller levels.
        totalBytes -= getBytes();
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps_ = true;
        totalBytes += getBytes();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::upload() {
    const Image image = std::exchange(source_, nullptr)();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getSize().width, image.getSize().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace engine
