/*
 * Places one animated blind at each side edge of the safe area, as children of a dialog's contents
 * node, and plays both together.
 */
#include "ui/dialogs/SideBlinds.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

void SideBlinds::attachTo(Node& contents) {
    if (!BaseScene::getRunning()) {
        return;
    }
    for (const auto& [path, edge] : {std::pair(BlindLeftAnimPath, BaseScene::getFullScreenCenterSafeLeft()),
                                     std::pair(BlindRightAnimPath, BaseScene::getFullScreenCenterSafeRight())}) {
        AnimationSpriteNode* blind = AnimationSpriteNode::createOrEmpty(path);
        // Converted once, with the node's present position and scale; moving or scaling the node
        // later would carry the blinds off the edges.
        blind->setPosition(contents.convertToNodeSpace(edge));
        // As large as at the scale of the whole screen, whatever the window's own.
        blind->setScale(BaseScene::getUiScaleWithoutSafeRect() / contents.getScale());
        contents.addChild(blind);
        blinds_.emplace_back(blind);
    }
}

void SideBlinds::play(std::string_view animation) {
    for (AnimationSpriteNode* blind : blinds_) {
        blind->setAnimation(animation);
    }
}

bool SideBlinds::isPlaying() const {
    // False without blinds, so a dialog that waits for them is not held up when attachTo() found
    // no scene.
    return std::ranges::any_of(blinds_, [](const AnimationSpriteNode* blind) { return blind->isPlaying(); });
}
