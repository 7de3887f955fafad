#include "ui/dialogs/DialogBase.h"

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

}  // namespace

DialogBase::DialogBase() : uiTable_(UiTable::create()) {}

bool DialogBase::init(CloseCallback onClose, Background background, bool instantOpen) {
    onClose_ = std::move(onClose);
    instantOpen_ = instantOpen;
    if (background == Background::Dimmed) {
        dimBackground();
    }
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

void DialogBase::closeDialog(int result) {
    result_ = result;
    closeRequested_ = true;
    uiTable_->disableAllAnimUisWithoutChangingShader();
}

void DialogBase::onEnter() {
    Node::onEnter();
    scheduleUpdate();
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
                state_ = State::Closed;
                finalize(result_);
                if (onClose_) {
                    onClose_(result_);
                }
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
    if (isWaiting()) {
        closeDialog(ResultCancel);
    }
    return true;
}

void DialogBase::updatePositionAndScale() {
    if (const BaseScene* scene = BaseScene::getRunning()) {
        contentsNode_->setScale(BaseScene::getUiScale());
        contentsNode_->setPosition(scene->getScreenPosWithMargin(BaseScene::ScreenPos::Center));
    }
    if (backgroundLayer_) {
        backgroundLayer_->setContentSize(BaseScene::getScreenRect().size());
    }
}

bool DialogBase::pointAtWidget(Finger& finger, const std::string& name, Vec2 offset) const {
    const auto widget = uiTable_->getAnimUi(name);
    Node* node = widget ? widget->getNode() : nullptr;
    if (node) {
        finger.pointAt(*node, {}, offset);
    }
    return node != nullptr;
}
