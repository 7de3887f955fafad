/*
 * Builds a sprite for one kind, from either the plant sheet or the encyclopedia picture, and
 * blackens it under a question mark if the kind is still unharvested or the caller forces it. The
 * choice is made once in init, from the inventory's state at that moment.
 */
#include "library/FunglingLibraryNode.h"

#include "engine/render/Sprite.h"
#include "foundation/data/TexturePathUtils.h"
#include "rules/inventory/Inventory.h"

using namespace engine;

namespace {

constexpr const char* QuestionMarkPath = "gr/img/library/undiscovered.webp";
constexpr Vec2 QuestionMarkPosForLibrary{128, 116};
constexpr Rect PlantCell{128, 0, 128, 128};
constexpr float PlantCellScale = 0.5f;

Sprite* createPicture(std::uint32_t woodId, std::uint32_t funglingId, bool usePlantTexture) {
    Sprite* picture = Sprite::create();
    if (usePlantTexture) {
        picture->setTexture(TexturePathUtils::getFunglingPlantTexture(woodId, funglingId, 1));
        // Only the second 128-point column of the sheet's top row is shown.
        picture->setTextureRect(PlantCell);
    } else {
        picture->setTexture(TexturePathUtils::getFunglingLibraryTexture(woodId, funglingId));
    }
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

void turnToSilhouette(Sprite& picture, float scale) {
    picture.setColor(Color3::Black);
    if (Sprite* mark = Sprite::create(QuestionMarkPath)) {
        mark->setScale(scale);
        // The mark is laid out for the 256-point picture. At scale 0.5 its position (128, 116)
        // becomes (64, 58), which suits the 128-point plant cell.
        mark->setPosition(QuestionMarkPosForLibrary * scale);
        picture.addChild(mark);
    }
}

}  // namespace

bool FunglingLibraryNode::init(std::uint32_t woodId, std::uint32_t funglingId, bool usePlantTexture,
                               bool forceSilhouette) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    funglingId_ = funglingId;
    // A forced silhouette does not consult the inventory.
    silhouette_ =
        forceSilhouette || Inventory::getInstance().getFunglingHarvestState(funglingId).getNumberOfHarvests() == 0;
    Sprite* picture = createPicture(woodId, funglingId, usePlantTexture);
    if (silhouette_) {
        turnToSilhouette(*picture, usePlantTexture ? PlantCellScale : 1);
    }
    addChild(picture);
    return true;
}
