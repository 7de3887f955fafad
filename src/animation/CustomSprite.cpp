/*
 * Creates an animation's sprite and selects the colour-mixing program before the base class
 * initialises.
 */
#include "animation/CustomSprite.h"

#include "animation/ShaderUtils.h"

CustomSprite* CustomSprite::create() {
    return engine::create<CustomSprite>();
}

bool CustomSprite::init() {
    ShaderUtils::getInstance().setShaderToSprite(this, ShaderUtils::ShaderType::ColorMix);
    return Sprite::init();
}
