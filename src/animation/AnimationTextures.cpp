/*
 * Loads an animation's pictures into slots and cuts each part's cell out of them. The slots are
 * filled in the order the player lists its texture names, so a record's texture index selects its
 * slot directly. A replaced slot keeps its place and name, and only its picture and the way cells
 * are measured on it change.
 */
#include "animation/AnimationTextures.h"

#include <algorithm>

#include "animation/CustomSprite.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "engine/render/TextureCache.h"
#include "foundation/text/LocalizeManager.h"

using namespace engine;

AnimationTextures::AnimationTextures() = default;
AnimationTextures::~AnimationTextures() = default;

void AnimationTextures::load(const AnimationSpritePlayer& player, const std::string& directory) {
    for (const std::string_view name : player.getTextureNames()) {
        const std::string path = LocalizeManager::getInstance().getLocalizedFilePath(directory + std::string(name));
        slots_.push_back({name, TextureCache::getInstance().addImage(path)});
    }
}

void AnimationTextures::replace(std::string_view textureName, const std::string& newTexturePath) {
    for (Slot& slot : slots_) {
        if (slot.name == textureName) {
            slot.texture = TextureCache::getInstance().addImage(newTexturePath);
            slot.isReplaced = true;
        }
    }
}

void AnimationTextures::applyCell(CustomSprite& sprite, const AnimationSpriteParams::SpriteParam& param,
                                  const AnimationSpritePlayer& player) const {
    // This only ever hides the sprite; a later record with a cell does not show it again here.
    if (param.textureName.empty()) {
        sprite.setVisible(false);
        return;
    }
    const Slot& slot = slots_[param.textureIndex];
    Rect rect = param.rect;
    if (slot.isReplaced && slot.texture) {
        // The cell is cut from the picture as authored, so it scales with a replacement of another size.
        const Size authored = player.getTextureSize(param.textureIndex);
        // For a cell at x 10 and 30 wide on a picture authored 100 wide, a replacement 200 wide
        // gives ratio 2, so the cell moves to x 20 and is 60 wide. The lower bound of 1 keeps an
        // authored size of zero out of the division.
        const float ratioX = slot.texture->getContentSize().width / std::max(authored.width, 1.0f);
        const float ratioY = slot.texture->getContentSize().height / std::max(authored.height, 1.0f);
        rect = {rect.x * ratioX, rect.y * ratioY, rect.width * ratioX, rect.height * ratioY};
    }
    sprite.setTexture(slot.texture.get());
    sprite.setTextureRect(rect);
}
