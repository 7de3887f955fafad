/*
 * Sets up a banner about one kind: it refuses an id that the game data lack, has the base build
 * the banner, then hangs the kind's picture on it.
 */
#include "ui/banners/FunglingNotification.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/data/GameDataManager.h"
#include "library/FunglingLibraryNode.h"

bool FunglingNotification::init(const std::string& path, std::uint32_t woodId, std::uint32_t funglingId,
                                CloseCallback onClose, float seconds) {
    if (!GameDataManager::getInstance().findFungling(funglingId) ||
        !BannerNotification::init(path, std::move(onClose), seconds)) {
        return false;
    }
    woodId_ = woodId;
    funglingId_ = funglingId;
    // A layout without this part still gives a banner, just without the picture.
    if (engine::Node* place = window_->getNodeByName("null_fungling_pos")) {
        place->addChild(FunglingLibraryNode::create(woodId, funglingId));
    }
    return true;
}
