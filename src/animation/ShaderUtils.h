#pragma once

#include "foundation/Singleton.h"

namespace engine {
class Sprite;
}

/// Gives sprites one of the three drawing programs.
class ShaderUtils : public Singleton<ShaderUtils> {
public:
    enum class ShaderType {
        Normal = 0,
        Grayscale = 1,
        ColorMix = 2,  ///< what the sprites of an animation start with
    };

    /// A number that names no type leaves the sprite as it is.
    void setShaderToSprite(engine::Sprite* sprite, ShaderType type) const;
};
