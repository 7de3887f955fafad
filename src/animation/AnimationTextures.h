#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/AnimationSpriteParams.h"
#include "engine/base/Ref.h"

class AnimationSpritePlayer;
class CustomSprite;

namespace engine {
class Texture;
}

/// The pictures of one animation file, in the file's order, and which of them the code has put another picture in
/// place of. It shows a part's cell on the part's sprite.
class AnimationTextures {
public:
    AnimationTextures();
    ~AnimationTextures();

    /// Each picture that the file names, from the directory, in the game's language where one is made for it.
    void load(const AnimationSpritePlayer& player, const std::string& directory);
    /// Cells on the named picture come from the same share of another one, from the next time they are applied.
    void replace(std::string_view textureName, const std::string& newTexturePath);
    /// Shows the record's cell on the sprite, or hides the sprite when the record has no cell.
    void applyCell(CustomSprite& sprite, const AnimationSpriteParams::SpriteParam& param,
                   const AnimationSpritePlayer& player) const;

private:
    struct Slot {
        std::string_view name;  ///< points into the file
        engine::RefPtr<engine::Texture> texture;
        bool isReplaced = false;
    };

    std::vector<Slot> slots_;
};
