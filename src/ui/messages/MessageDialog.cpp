/*
 * Shows a formatted message in a window, one page at a time, and runs the message's table commands
 * on entry and at the end. pageIndex_ is the state behind it all: taps and the back key change it
 * through tryToChangePageWithOffset(), and showPage() then derives text, picture and button
 * visibility from it. The label and buttons must be set up before the first showPage(), which uses
 * them.
 */
#include "ui/messages/MessageDialog.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/render/Sprite.h"
#include "foundation/analytics/AnalyticsUtils.h"
#include "foundation/analytics/AttributionUtils.h"
#include "foundation/text/LocalizeManager.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr float FontSize = 30;
constexpr int LabelZOrder = 100;

// A missing command list counts as empty, and command types other than these two are passed over.
void runCommands(const DataList<GameData::Message::Command>* commands) {
    for (const auto* command : orEmpty(commands)) {
        const std::string name = flatbuffers::GetString(command->name());
        if (command->type() == GameData::Message::CommandType::AnalyticsEvent) {
            rktlib::AnalyticsUtils::sendEventWithCommonParams(name);
        } else if (command->type() == GameData::Message::CommandType::AttributionEvent) {
            rktlib::AttributionUtils::sendEvent(name);
        }
    }
}

}  // namespace

bool MessageDialog::init(const std::string& windowPath, MessageManager::Message message, TextHAlignment alignment,
                         CloseCallback onClose) {
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create(windowPath, ""))) {
        return false;
    }
    relayoutEveryFrame_ = true;
    message_ = std::move(message);
    getUiTable()->registerUi(window_, true);
    setupLabel(alignment);
    setupButtons();
    // Comes last because it dereferences the button nodes that setupButtons() stores.
    showPage();
    return true;
}

void MessageDialog::setupLabel(TextHAlignment alignment) {
    const Node* box = window_->getNodeByName("null_textbox");
    if (!box) {
        return;
    }
    // The placeholder's scale is read as the size of the text area: a scale of 400 by 120 gives a
    // label 400 by 120.
    label_ =
        Label::create("", "Verdana", FontSize, {box->getScaleX(), box->getScaleY()}, alignment, TextVAlignment::Center);
    label_->setTextColor(Color3::Black);
    label_->setPosition(box->getPosition());
    // The label becomes a sibling of the placeholder, so the copied position holds and the
    // placeholder's large scale does not stretch the text.
    box->getParent()->addChild(label_, LabelZOrder);
}

// A window may lack some of these nodes; a dummy takes the place of a missing one, so showPage()
// can set visibility without null checks.
void MessageDialog::setupButtons() {
    backButton_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, BackButtonName);
    okButton_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, OkButtonName);
    cancelButton_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, CancelButtonName);
    touchMark_ = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, TouchMarkName);
}

void MessageDialog::showPage() {
    if (!message_.pages.empty()) {
        const MessageManager::Page& page = message_.pages[pageIndex_];
        if (label_) {
            label_->setString(page.text);
        }
        // A page without a picture keeps the one before.
        if (!page.image.empty()) {
            showPicture(page.image);
        }
    }
    // With three pages, index 0 shows only the touch mark, index 1 adds the back button, and index
    // 2 shows back, OK and cancel without the mark.
    const bool offersButtons = !message_.pages.empty() && isOnLastPage();
    backButton_->setVisible(pageIndex_ > 0);
    okButton_->setVisible(offersButtons);
    cancelButton_->setVisible(offersButtons);
    touchMark_->setVisible(!isOnLastPage());
}

void MessageDialog::showPicture(const std::string& path) {
    if (Node* holder = window_->getNodeByName("null_image")) {
        holder->removeAllChildren();
        holder->addChild(Sprite::create(LocalizeManager::getInstance().getLocalizedFilePath(path)));
    }
}

void MessageDialog::tryToChangePageWithOffset(int offset) {
    // The floor of 0 keeps the clamp range valid for a message without pages.
    const int lastIndex = std::max(0, static_cast<int>(message_.pages.size()) - 1);
    const int index = std::clamp(pageIndex_ + offset, 0, lastIndex);
    // exchange() hands back the old index, so a step past either end, such as +1 on index 2 of
    // three pages, redraws nothing.
    if (std::exchange(pageIndex_, index) != index) {
        showPage();
    }
}

void MessageDialog::entered() {
    if (const auto* entry = MessageManager::getInstance().getMessageEntry(message_.id)) {
        runCommands(entry->enter_commands());
    }
}

// The result is ignored: the same commands run however the dialog was closed.
void MessageDialog::finalize(int) {
    if (const auto* entry = MessageManager::getInstance().getMessageEntry(message_.id)) {
        runCommands(entry->finalize_commands());
    }
}

bool MessageDialog::uiTapped(const std::string& name) {
    if (name != BackButtonName) {
        return DialogBase::uiTapped(name);
    }
    prevPage();
    return true;
}

bool MessageDialog::backgroundTapped() {
    // On the last page this changes nothing, yet the tap still counts as handled.
    nextPage();
    return true;
}

bool MessageDialog::backKeyPressed() {
    if (isOnLastPage()) {
        return DialogBase::backKeyPressed();
    }
    // Before the last page the key is consumed even when the dialog is not waiting, so it cannot
    // close a half-read message.
    if (isWaiting()) {
        nextPage();
    }
    return true;
}
