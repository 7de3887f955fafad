/*
 * Translates a shader type into a program name through a small table and gives the sprite the
 * program found under that name.
 */
#include "animation/ShaderUtils.h"

#include <string_view>
#include <utility>

#include "engine/render/Sprite.h"

namespace {

// A new type needs a row here; without one, `setShaderToSprite` finds no match and changes
// nothing.
constexpr std::pair<ShaderUtils::ShaderType, std::string_view> ShaderTypeToName[] = {
    {ShaderUtils::ShaderType::Normal, "ShaderPositionTextureColor_noMVP"},
    {ShaderUtils::ShaderType::Grayscale, "ShaderPositionTextureGrayscale_noMVP"},
    {ShaderUtils::ShaderType::ColorMix, "ShaderPositionTextureMix_noMVP"},
};

}  // namespace

void ShaderUtils::setShaderToSprite(engine::Sprite* sprite, ShaderType type) const {
    for (const auto& [knownType, name] : ShaderTypeToName) {
        if (knownType == type) {
            sprite->setProgram(engine::findProgram(name).value());
        }
    }
}
