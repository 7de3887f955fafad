/*
 * Runs a picture dialog through a fixed course: the picture plays its "enter" animation while the
 * background fades in, an optional message follows, and only then do panning, zooming and closing
 * work. A tap or the back key leads to closeImageIfConfirmed, which may ask first and then closes
 * the dialog. The flag ready_ separates the opening from the interactive part, and confirming_
 * keeps a second question from opening over the first. The banner setting made in init is undone
 * in onExit.
 */
#include "library/ImageViewer.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"
#include "ui/views/ScrollContentsView.h"

using namespace engine;

namespace {

// These are positions in the string arguments; position 1 is skipped.
enum Argument { Path = 0, ForceBannerOff = 2, OpeningMessageId = 3, ConfirmMessageId = 4 };

constexpr float FadeSeconds = 0.2f;
constexpr float OpeningDelaySeconds = 1.5f;
constexpr float TapSlack = 10;

std::string textAt(DialogArgs args, std::size_t index) {
    // A missing optional argument reads as an empty string, which showMessage takes as no message.
    return index < args.size() ? args[index] : "";
}

/// False when there is no such message to show; `onClose` then never runs.
bool showMessage(const std::string& id, DialogBase::CloseCallback onClose) {
    DialogBase* message = id.empty() ? nullptr : MessageDialogFactory::create(id, std::move(onClose));
    return message && message->showAsModal();
}

}  // namespace

DialogBase* ImageViewer::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    if (args.empty()) {
        return nullptr;
    }
    return create(args[Path], flagAt(args, ForceBannerOff), textAt(args, OpeningMessageId),
                  textAt(args, ConfirmMessageId), std::move(onClose));
}

bool ImageViewer::init(const std::string& path, bool forceBannerOff, std::string openingMessageId,
                       std::string confirmMessageId, CloseCallback onClose) {
    picture_ = AnimationSpriteNode::create(path);
    const Size pictureSize = picture_ ? picture_->getCascadeBoundingBox().size() : Size{};
    // Checked before the banner setting is touched. setupContents relies on it too, since it
    // divides by both sides of the picture and uses the running scene.
    if (pictureSize.width <= 0 || pictureSize.height <= 0 || !BaseScene::getRunning()) {
        return false;
    }
    DialogUtils::setForceBannerOff(forceBannerOff);
    if (!DialogBase::init(std::move(onClose), Background::None)) {
        return false;
    }
    getContentsNode()->setScale(1);
    openingMessageId_ = std::move(openingMessageId);
    confirmMessageId_ = std::move(confirmMessageId);
    background_ = LayerColor::create();
    background_->setContentSize(BaseScene::getScreenRect().size());
    addChild(background_, -1);
    setupContents(pictureSize);
    setupCloseRecognizer();
    return true;
}

void ImageViewer::setupContents(Size pictureSize) {
    const Size area = BaseScene::getRunning()->getDrawableRect().size();
    // For an area of 400 by 800 and a picture of 800 by 400, the ratios are 0.5 and 2. So fit is
    // 0.5, which shows the whole picture, and cover is 2, which fills the area.
    const auto [fit, cover] = std::minmax({area.width / pictureSize.width, area.height / pictureSize.height});
    picture_->setScale(fit);
    picture_->setPosition(area.center());

    view_ = ScrollContentsView::create();
    view_->setViewSize(area);
    view_->setPosition(Vec2{} - area.center());
    view_->setContentSize(area);
    view_->addChild(picture_);
    // The picture already carries the fit scale, so zoom counts from there: 2 / 0.5 allows a zoom
    // of up to 4.
    view_->setMaxScale(cover / fit);
    // At first the picture is as high as the screen is wide.
    view_->setZoomScale(area.width / pictureSize.height / fit);
    view_->setDirection(ModScrollView::Direction::Horizontal);
    view_->setContentOffset(getCenteredOffset());
    // The view stays locked until open() has finished with the opening message.
    view_->setTouchEnabled(false, false);
    getContentsNode()->addChild(view_);
}

void ImageViewer::setupCloseRecognizer() {
    // On a node above the view, which swallows the touches that it takes.
    Node* recognizer = engine::create<Node>();
    addChild(recognizer);
    TouchListener* listener = recognizer->addTouchListener();
    listener->onBegan = [this](const Touch&, Event&) {
        tapPending_ = ready_;
        // Before the opening is over the listener declines the touch, so no tap can be pending
        // from that time.
        return ready_;
    };
    listener->onMoved = [this](const Touch& touch, Event&) {
        if (touch.location.distance(touch.startLocation) > TapSlack) {
            // Once a touch has strayed more than 10 points from its start it is a drag, and moving
            // back does not make it a tap again.
            tapPending_ = false;
        }
    };
    listener->onEnded = [this](const Touch&, Event&) {
        if (tapPending_) {
            closeImageIfConfirmed();
        }
    };
}

Vec2 ImageViewer::getCenteredOffset() const {
    return (view_->minContainerOffset() - view_->maxContainerOffset()) * 0.5f;
}

void ImageViewer::open() {
    const auto becomeReady = guarded(this, [this](int) {
        view_->setTouchEnabled(true, true);
        ready_ = true;
    });
    // With no message to wait for, the callback is called directly, so both cases unlock the view
    // the same way.
    if (!showMessage(openingMessageId_, becomeReady)) {
        becomeReady(ResultOk);
    }
}

void ImageViewer::closeImageIfConfirmed() {
    if (confirming_ || isCloseRequested()) {
        return;
    }
    const auto answer = guarded(this, [this](int result) {
        confirming_ = false;
        if (result == ResultOk) {
            closeDialog(ResultCancel);
        }
    });
    // Set before the message is tried, because the direct call below clears it again at once.
    confirming_ = true;
    if (!showMessage(confirmMessageId_, answer)) {
        answer(ResultOk);
    }
}

void ImageViewer::onExit() {
    DialogBase::onExit();
    DialogUtils::setForceBannerOff(false);
}

void ImageViewer::enter() {
    // The opening message comes 0.2 + 1.5 = 1.7 seconds after the start, whether or not the
    // picture's animation has ended.
    background_->runAction(actions::sequence(actions::fadeIn(FadeSeconds), actions::delay(OpeningDelaySeconds),
                                             actions::call(guarded(this, [this] { open(); }))));
    picture_->setAnimation("enter");
}

bool ImageViewer::hasEntered() {
    return !picture_->isPlaying() && view_->getNumberOfRunningActions() == 0;
}

void ImageViewer::wait() {
    // Keeps the player's sideways position but puts the height back to the centre.
    view_->setContentOffset({view_->getContentOffset().x, getCenteredOffset().y});
}

void ImageViewer::leave() {
    background_->runAction(actions::fadeOut(FadeSeconds));
    picture_->setAnimation("leave");
}

bool ImageViewer::hasLeft() {
    return !picture_->isPlaying();
}

bool ImageViewer::backKeyPressed() {
    // Before the opening is over the key does nothing, yet true is returned all the same.
    if (ready_) {
        closeImageIfConfirmed();
    }
    return true;
}
