/*
 * Keys each texture by its unsuffixed path, so that a reload can resolve the variant again.
 */
#include "foundation/text/PermanentTextures.h"

#include <utility>

#include "engine/render/TextureCache.h"
#include "foundation/text/LocalizeManager.h"

void PermanentTextures::addTexture(const std::string& path) {
    const std::string localizedPath = LocalizeManager::getInstance().getLocalizedFilePath(path);
    textures_.try_emplace(path, engine::TextureCache::getInstance().addImage(localizedPath));
}

void PermanentTextures::reloadAllTextures() {
    // The map is emptied first because try_emplace in addTexture would keep an old entry.
    for (const auto& [path, oldTexture] : std::exchange(textures_, {})) {
        addTexture(path);
    }
}
