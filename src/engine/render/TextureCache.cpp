/*
 * Turns an asset path into a shared texture. A miss reads the file but asks it only for the
 * picture's size; the encoded bytes wait in the texture's source until it is first bound. The
 * map's own reference keeps a texture alive until the sweep finds no other holder.
 */
#include "engine/render/TextureCache.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

RefPtr<Texture> load(const std::string& path) {
    auto file = Files::read(path);
    const auto size = file ? Image::peekSize(asText(*file)) : std::nullopt;
    if (!size) {
        log::contentFault("The picture {} is {}", path, file ? "neither PNG nor WebP" : "missing");
        return nullptr;
    }
    return Texture::make(*size, [path, size = *size, file = std::move(*file)] {
        if (auto image = Image::decode(asText(file))) {
            return std::move(*image);
        }
        log::contentFault("The picture {} is damaged", path);
        // The texture was promised this size before decoding, so even a damaged picture has to
        // yield an image of it.
        return Image(size);
    });
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::addImage(const std::string& path) {
    // Layouts name shared pictures from their own folders, as in "garden/../effect/particles.png".
    const std::string key = std::filesystem::path(path).lexically_normal();
    if (const auto found = textures_.find(key); found != textures_.end()) {
        return found->second.get();
    }
    // A failed load is not remembered, so the next request reads and reports again.
    const RefPtr<Texture> texture = load(key);
    if (texture) {
        textures_.emplace(key, texture);
    }
    return texture.get();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
