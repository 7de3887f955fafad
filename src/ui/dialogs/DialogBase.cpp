/*
 * Carries a dialog through its life and keeps its window in the free part of the screen. update()
 * drives a state machine from creation through entering, waiting and leaving to removal, and
 * subclasses fill in the steps. Input only records a wish to close, which the machine takes up
 * while waiting. Placement starts from the screen's centre and UI scale, then is corrected to fit
 * a band once a resting box is known.
 */
#include "ui/dialogs/DialogBase.h"

#include <algorithm>
#include <utility>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "ui/PauseManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr std::uint8_t DimOpacity = 144;
constexpr float DimSeconds = 0.2f;
/// What a window leaves free between itself and a bar or an edge, in points at the UI scale.
constexpr float BandGap = 12;
/// A window shrinks no further than keeps the kit's buttons of 80 points at least 72 points high on screen, where a
/// thumb still finds them, ...
constexpr float LeastWindowScale = 72.f / 80.f;
/// ... and its text no smaller than three quarters of the rest of the screen's.
constexpr float LeastWindowShrink = 0.75f;

}  // namespace

DialogBase::DialogBase() : uiTable_(UiTable::create()) {}

bool DialogBase::init(CloseCallback onClose, Background background, bool instantOpen) {
    onClose_ = std::move(onClose);
    instantOpen_ = instantOpen;
    if (background == Background::Dimmed) {
        dimBackground();
    }
    // Added after the dimming layer, so that the window is drawn over it.
    contentsNode_ = engine::create<Node>();
    addChild(contentsNode_);
    updatePositionAndScale();
    listenForInput();
    return true;
}

void DialogBase::dimBackground() {
    backgroundLayer_ = LayerColor::create();
    addChild(backgroundLayer_);
    if (instantOpen_) {
        backgroundLayer_->setOpacity(DimOpacity);
    } else {
        backgroundLayer_->runAction(actions::fadeTo(DimSeconds, DimOpacity));
    }
}

void DialogBase::listenForInput() {
    if (swallowTouches()) {
        // Returning false leaves the touch unclaimed; only stopping the event keeps it from what
        // lies below.
        addTouchListener()->onBegan = [this](const Touch&, Event& event) {
            if (backgroundTapped()) {
                event.stopPropagation();
            }
            return false;
        };
    }
    UiTable::listenForDecisions(*this, [this](const std::string& name) { return uiTapped(name); });
    addKeyListener([this](KeyCode key, Event& event) {
        if (key == KeyCode::Back && backKeyPressed()) {
            event.stopPropagation();
        }
    });
}

bool DialogBase::showAsModal() {
    return DialogUtils::showAsModal(this);
}

// Leaving does not start here but in advance(), once the dialog waits. A request made while
// entering is therefore kept until then, and a later call before the end replaces the result.
void DialogBase::closeDialog(int result) {
    result_ = result;
    closeRequested_ = true;
    uiTable_->disableAllAnimUisWithoutChangingShader();
}

void DialogBase::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    // onExit() asks the same question to undo this, so needToPause() must not change its answer in
    // between; the same holds for needDisableRotation().
    if (needToPause()) {
        PauseManager::getInstance().pause();
    }
    if (needDisableRotation()) {
        DeviceRotationManager::getInstance().disable();
    }
}

void DialogBase::onExit() {
    Node::onExit();
    unscheduleUpdate();
    if (needToPause()) {
        PauseManager::getInstance().resume();
    }
    if (needDisableRotation()) {
        DeviceRotationManager::getInstance().enable();
    }
}

void DialogBase::update(float) {
    advance();
    if (relayoutEveryFrame_) {
        updatePositionAndScale();
    }
}

void DialogBase::advance() {
    switch (state_) {
        case State::Created:
            initialize();
            enter();
            state_ = State::Entering;
            // The second step lets a dialog without an entering animation reach waiting in the
            // same update. If hasEntered() is still false, it goes on entering as usual.
            if (instantOpen_) {
                advance();
            }
            break;
        case State::Entering:
            if (hasEntered()) {
                entered();
                state_ = State::Waiting;
            }
            break;
        case State::Waiting:
            // Runs before the check, so a close requested inside wait() takes effect in the same
            // step.
            wait();
            if (closeRequested_) {
                leave();
                if (backgroundLayer_ && !instantClose_) {
                    backgroundLayer_->runAction(actions::fadeOut(DimSeconds));
                }
                state_ = State::Leaving;
            }
            break;
        case State::Leaving:
            if (hasLeft()) {
                // Set before the callbacks, so that a further step can neither finalize nor report
                // the result twice.
                state_ = State::Closed;
                finalize(result_);
                if (onClose_) {
                    onClose_(result_);
                }
                // Removal is left to an action, so the dialog is not detached in the middle of its
                // own update.
                runAction(actions::removeSelf());
            }
            break;
        case State::Closed: break;
    }
}

bool DialogBase::uiTapped(const std::string& name) {
    if (name != OkButtonName && name != CancelButtonName) {
        return false;
    }
    closeDialog(name == OkButtonName ? ResultOk : ResultCancel);
    return true;
}

bool DialogBase::backKeyPressed() {
    // While entering or leaving, the key is consumed without effect and does not reach what lies
    // below.
    if (isWaiting()) {
        closeDialog(ResultCancel);
    }
    return true;
}

void DialogBase::updatePositionAndScale() {
    if (const BaseScene* scene = BaseScene::getRunning()) {
        // Scale and position go back to their plain values first, because the fitting multiplies
        // the current scale. Without this, repeated layouts would shrink the window further each
        // time.
        contentsNode_->setScale(BaseScene::getUiScale());
        contentsNode_->setPosition(scene->getScreenPosWithMargin(BaseScene::ScreenPos::Center));
        if (restingBox_) {
            fitIntoBand(*scene, *restingBox_);
        }
    }
    if (backgroundLayer_) {
        backgroundLayer_->setContentSize(BaseScene::getScreenRect().size());
    }
}

DialogBase::Band DialogBase::getBand(const BaseScene& scene) const {
    return {.inner = getRoom(scene),
            .outer = scene.getDrawableRect(),
            .gap = BandGap * BaseScene::getUiScale(),
            .kept = Band::Edge::Bottom,
            .leastShrink = getLeastShrink(BaseScene::getUiScale())};
}

// The floor rises as the UI scale falls. At scale 1 a window may shrink to 0.9; at 1.5 the
// quotient is 0.6, so 0.75 applies; at 0.8 it exceeds 1, so no shrinking is allowed.
float DialogBase::getLeastShrink(float scale) {
    return std::clamp(LeastWindowScale / scale, LeastWindowShrink, 1.f);
}

Rect DialogBase::getRoom(const BaseScene& scene) const {
    // With the scene covered, its bars need no room, and the whole drawable area can be used.
    return isSceneHidden() ? scene.getDrawableRect() : scene.getRoomRect();
}

bool DialogBase::isSceneHidden() const {
    const Node* layer = getParent();
    if (!layer) {
        return false;
    }
    for (const auto& below : layer->getChildren()) {
        // Only siblings that come before this dialog lie beneath it, so the search ends on
        // reaching itself.
        if (below.get() == this) {
            return false;
        }
        if (const auto* dialog = dynamic_cast<const DialogBase*>(below.get()); dialog && dialog->fillsScreen()) {
            return true;
        }
    }
    return false;
}

void DialogBase::standInBand(const Rect& restingBox) {
    restingBox_ = restingBox;
    updatePositionAndScale();
}

// Zero until standInBand() has been given a box; it leaves out any shrinking done to fit the band.
float DialogBase::getRestingHeight() const {
    return restingBox_ ? restingBox_->height * BaseScene::getUiScale() : 0;
}

void DialogBase::fitIntoBand(const BaseScene& scene, const Rect& box) {
    if (box.height <= 0) {
        return;
    }
    const Band band = getBand(scene);
    const float uiScale = contentsNode_->getScale();
    // A window that must shrink anyway shrinks enough to keep the whole gap.
    const float full = box.height * uiScale;
    const float shrink =
        full <= band.inner.height ? 1.f : std::clamp((band.inner.height - 2 * band.gap) / full, band.leastShrink, 1.f);
    const float scale = uiScale * shrink;
    const float height = box.height * scale;
    // Where the bottom edge would lie if the window simply kept to the centre; box.y is measured
    // from the contents node's origin.
    const float designed = contentsNode_->getPositionY() + box.y * scale;
    // The lowest and the highest bottom edge within `range`, with as much of the gap as it leaves. Where the box just
    // fits, rounding could put the highest a hair under the lowest.
    const auto bottomsWithin = [&band, height](const Rect& range) {
        // When less than two gaps are free, what is left is shared equally between the two sides.
        const float gap = std::min(band.gap, std::max(range.height - height, 0.f) / 2);
        const float lowest = range.y + gap;
        return std::pair{lowest, std::max(lowest, range.top() - gap - height)};
    };
    float bottom = 0;
    if (height <= band.inner.height) {
        const auto [lowest, highest] = bottomsWithin(band.inner);
        // Moves the window no further from its designed place than the room demands.
        bottom = std::clamp(designed, lowest, highest);
    } else if (height <= band.outer.height) {
        const auto [lowest, highest] = bottomsWithin(band.outer);
        // Too tall for the room but not for the outer area: the kept edge stays a gap inside the
        // room and the opposite side runs over, as far as the outer area allows.
        const float kept =
            band.kept == Band::Edge::Bottom ? band.inner.y + band.gap : band.inner.top() - band.gap - height;
        bottom = std::clamp(kept, lowest, highest);
    } else {
        // Taller than even the outer area, so it overhangs equally above and below.
        bottom = band.outer.center().y - height / 2;
    }
    contentsNode_->setScale(scale);
    // Undoes the box's offset from the origin: with box.y at -250 and a scale of 0.9, the node
    // stands 225 above the chosen bottom edge.
    contentsNode_->setPositionY(bottom - box.y * scale);
}

// False when no such widget is registered or it has no node; the finger is then left as it was.
bool DialogBase::pointAtWidget(Finger& finger, const std::string& name, Vec2 offset) const {
    const auto widget = uiTable_->getAnimUi(name);
    Node* node = widget ? widget->getNode() : nullptr;
    if (node) {
        finger.pointAt(*node, {}, offset);
    }
    return node != nullptr;
}
