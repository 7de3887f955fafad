#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "foundation/Singleton.h"

/// Keeps the large atlases loaded for the whole run, each in the variant of the language in force.
class PermanentTextures : public Singleton<PermanentTextures> {
public:
    /// Takes the path without a language suffix.
    void addTexture(const std::string& path);
    void reloadAllTextures();
    void releaseAllTextures() { textures_.clear(); }

private:
    std::map<std::string, engine::RefPtr<engine::Texture>> textures_;
};
