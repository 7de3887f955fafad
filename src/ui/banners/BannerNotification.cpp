#include "ui/banners/BannerNotification.h"

#include <algorithm>
#include <optional>

#include "animation/AnimationSpriteNode.h"
#include "engine/scene/FindNode.h"
#include "foundation/text/LabelUtils.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

/// Keeps a tap that was meant for the garden from closing a banner that has only just appeared.
constexpr float UnclosableSeconds = 0.3f;
constexpr float LineFontSize = 32;
/// What a banner leaves free above the play and below the top bar, in points at the UI scale.
constexpr float BannerGap = 12;

/// The tutorial's hand and the point it touches, in world points, while it shows anywhere in `scene`.
std::optional<Rect> findShownFinger(const Node& scene) {
    const Finger* finger = findNode<Finger>(scene, [](const Finger& node) { return node.isVisibleInTree(); });
    if (!finger) {
        return std::nullopt;
    }
    const Rect hand = finger->getCascadeBoundingBox();
    const Vec2 point = finger->convertToWorldSpace({});
    const float left = std::min(hand.x, point.x);
    const float bottom = std::min(hand.y, point.y);
    return Rect{left, bottom, std::max(hand.right(), point.x) - left, std::max(hand.top(), point.y) - bottom};
}

}  // namespace

bool BannerNotification::init(const std::string& path, CloseCallback onClose, float seconds) {
    if (!DialogBase::init(std::move(onClose), Background::None) || !setWindow(AnimationSpriteNode::create(path, ""))) {
        return false;
    }
    duration_ = seconds;
    relayoutEveryFrame_ = true;
    window_->addTouchListener()->onBegan = guarded(this, [this](const Touch& touch, Event& event) {
        if (closable_ && window_->isHit(touch)) {
            closeDialog(ResultCancel);
            event.stopPropagation();
        }
        return false;
    });
    return true;
}

void BannerNotification::writeLine(const std::string& text) {
    LabelUtils::addLabelToTextBox(window_, "null_textbox", text, LineFontSize, Color3::White, TextHAlignment::Center,
                                  TextVAlignment::Center);
}

void BannerNotification::offerOkButton(bool offered) {
    if (offered) {
        getUiTable()->registerUi(window_, true);
    } else {
        AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, OkButtonName)->setVisible(false);
    }
}

DialogBase::Band BannerNotification::getBand(const BaseScene& scene) const {
    const Rect room = getRoom(scene);
    const float bottom = isSceneHidden() ? room.y : std::clamp(scene.getPlayTop(), room.y, room.top());
    Band band{.inner = {room.x, bottom, room.width, room.top() - bottom},
              .outer = room,
              .gap = BannerGap * BaseScene::getUiScale(),
              .kept = Band::Edge::Top};
    const float height = getRestingHeight() + 2 * band.gap;
    if (isSceneHidden() || band.inner.height >= height) {
        return band;
    }
    // Under the top bar the banner would hide what the hand asks the player to touch.
    if (const auto finger = findShownFinger(scene); finger && finger->top() > room.top() - height) {
        band.inner = {room.x, room.y, room.width, std::max(finger->y - room.y, 0.f)};
        band.kept = Band::Edge::Bottom;
    }
    return band;
}

void BannerNotification::update(float dt) {
    DialogBase::update(dt);
    elapsed_ += dt;
}

bool BannerNotification::hasEntered() {
    if (!AnimatedDialog::hasEntered()) {
        return false;
    }
    elapsed_ = 0;
    return true;
}

void BannerNotification::wait() {
    closable_ = elapsed_ > UnclosableSeconds;
    if (elapsed_ > duration_) {
        closeDialog(ResultCancel);
    }
}

bool BannerNotification::backKeyPressed() {
    if (closable_) {
        closeDialog(ResultCancel);
    }
    return true;
}
