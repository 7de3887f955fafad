/*
 * Draws a node into an off-screen texture, saves it under one fixed name in the writable directory
 * and passes that path to share(). shareNode only works out the rectangle; shareScreen does the
 * checks, the drawing and the saving. Both hide nodes through a guard object, so early returns
 * restore them too.
 */
#include "foundation/bridge/ShareUtils.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/RenderTexture.h"
#include "ui/scene/BaseScene.h"

using namespace engine;

namespace {

constexpr const char* PictureName = "velta_share.png";

/// Hides the nodes for as long as it lives; one that was hidden before stays so.
class HiddenNodes {
public:
    explicit HiddenNodes(const std::vector<Node*>& nodes) {
        for (Node* node : nodes) {
            if (node->isVisible()) {
                node->setVisible(false);
                // Only nodes hidden here are remembered, and a node listed twice is stored once.
                // The pointers must stay valid until the guard ends.
                hidden_.push_back(node);
            }
        }
    }
    HiddenNodes(const HiddenNodes&) = delete;
    HiddenNodes& operator=(const HiddenNodes&) = delete;
    ~HiddenNodes() {
        for (Node* node : hidden_) {
            node->setVisible(true);
        }
    }

private:
    std::vector<Node*> hidden_;
};

}  // namespace

void ShareUtils::shareNode(Node* node, const std::vector<Node*>& nodesToHide) {
    const HiddenNodes hidden(nodesToHide);
    const Rect box = node->getCascadeBoundingBox();
    // The list is empty because the guard above already hides the nodes.
    shareScreen(node, {}, {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)});
}

void ShareUtils::shareScreen(Node* node, const std::vector<Node*>& nodesToHide, const Rect& rect) {
    if (!sharable() || !BaseScene::getRunning()) {
        return;
    }
    const HiddenNodes hidden(nodesToHide);
    RenderTexture picture(rect == Rect() ? BaseScene::getScreenRect() : rect);
    picture.add(*node);
    const std::string path = Files::getWritablePath() + PictureName;
    if (picture.saveToFile(path)) {
        share(path);
    } else {
        log::warning("The picture to share could not be written to {}", path);
    }
}
