#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Shares the textures of PNG and WebP assets by path.
class TextureCache {
public:
    static TextureCache& getInstance();

    /// The texture of that asset, read on first use; null, and a content fault, when it is missing or no picture.
    /// Whoever wants it beyond the next sweep keeps it in a RefPtr.
    Texture* addImage(const std::string& path);

    /// Drops the textures that only the cache holds. Cheap enough for every frame.
    void removeUnusedTextures();

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
