/*
 * Places an edit box over a marked area of the window and acts as its delegate. Each change of the
 * text goes to updateErrorLabel, and the end of editing goes to updateButton; both judge the text
 * by the rules in LicenseCardSettings. The name reaches the settings only in closeDialog.
 */
#include "library/card/NicknameDialog.h"

#include "animation/AnimationSpriteNode.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr const char* WindowAnimPath = "gr/anim/license/window_input.bin";
constexpr const char* EditBoxBackgroundPath = "gr/img/misc/transparent.webp";
constexpr float FontSize = 28;
constexpr Color3 ErrorColor{255, 0, 0};
constexpr std::size_t MaxTypedLength = 24;
constexpr int EditBoxZOrder = 100;

LicenseCardSettings& settings() {
    return PreferencesManager::getInstance().getLicenseCardSettings();
}

std::string describeError(const std::string& nickname) {
    using enum LicenseCardSettings::NicknameEligibility;
    switch (LicenseCardSettings::checkNicknameEligibility(nickname)) {
        case TooShort: return StringTableData::getString("ERROR_NICKNAME_TOO_SHORT");
        case TooLong: return StringTableData::getString("ERROR_NICKNAME_TOO_LONG");
        // An acceptable name gives an empty text, which clears an earlier error from the label.
        default: return {};
    }
}

}  // namespace

bool NicknameDialog::init(CloseCallback onClose) {
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create(WindowAnimPath))) {
        return false;
    }
    initEditBox(settings().getNickname());
    errorLabel_ = LabelUtils::addLabelToTextBox(window_, "null_error_message", "", FontSize, ErrorColor,
                                                TextHAlignment::Center, TextVAlignment::Center);
    getUiTable()->registerUi(window_, true);
    // Runs last because it reads the edit box and needs the OK button to be registered in the
    // table.
    updateButton();
    // Without the label the dialog is refused, since updateErrorLabel uses it unchecked on every
    // change.
    return errorLabel_.get() != nullptr;
}

void NicknameDialog::initEditBox(const std::string& text) {
    const Node* area = window_->part("null_text_area");
    // The area part carries its size as its scale: scales of 300 and 40 make a box 300 wide and 40
    // high.
    editBox_ = EditBox::create({area->getScaleX(), area->getScaleY()}, EditBoxBackgroundPath);
    editBox_->setFont("Verdana", FontSize);
    editBox_->setMaxLength(MaxTypedLength);
    editBox_->setDelegate(this);
    editBox_->setText(text);
    editBox_->setCascadeOpacityEnabled(true);
    editBox_->setPosition(area->getPosition());
    if (Node* parent = area->getParent()) {
        parent->addChild(editBox_, EditBoxZOrder);
    }
}

void NicknameDialog::updateErrorLabel() {
    errorLabel_->setString(describeError(editBox_->getText()));
}

void NicknameDialog::updateButton() {
    getUiTable()->cancelAll();
    getUiTable()->setButtonEnabled(OkButtonName, LicenseCardSettings::isEligibleNickname(editBox_->getText()));
}

void NicknameDialog::closeDialog(int result) {
    if (result != ResultCancel) {
        // Any result but a cancel stores the text. This comes before the base closes, so that a
        // close callback reading the settings, such as the license card's, finds the new name.
        settings().setNickname(editBox_->getText());
    }
    DialogBase::closeDialog(result);
}
