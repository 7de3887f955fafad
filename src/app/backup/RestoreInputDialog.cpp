/*
 * Collects the user id and the password in groups of edit boxes laid over placeholders of the
 * window's layout. Whenever editing ends, the OK button is enabled or disabled by the joined
 * lengths. A tap on it joins the boxes again and passes both texts to a RestoreDialog.
 */
#include "app/backup/RestoreInputDialog.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "app/backup/BackupRecords.h"
#include "app/backup/RestoreDialog.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/scene/BaseScene.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

// With three groups, the user id takes "null_text_area_01" to "_03" and the password "_04" to
// "_06".
constexpr int FirstUserIdPlaceholder = 1;
constexpr int FirstPasswordPlaceholder = 4;
constexpr float BoxShareOfPlaceholderWidth = 0.8f;
constexpr float FontSize = 34;
constexpr int BoxZOrder = 100;

}  // namespace

bool RestoreInputDialog::init(CloseCallback onClose) {
    // The window must be in place before the boxes are made, because initEditBox() looks up its
    // placeholders in window_.
    if (!DialogBase::init(std::move(onClose), Background::Dimmed) ||
        !setWindow(AnimationSpriteNode::create("gr/anim/title/rstore_window.bin", ""))) {
        return false;
    }
    getUiTable()->registerUi(window_, true);
    userIdBoxes_ = setupEditBoxes(FirstUserIdPlaceholder, BackupRecords::CORRECT_USER_ID_SIZE);
    passwordBoxes_ = setupEditBoxes(FirstPasswordPlaceholder, BackupRecords::CORRECT_PASSWORD_SIZE);
    updateOkButtonStatus();
    return true;
}

RestoreInputDialog::Boxes RestoreInputDialog::setupEditBoxes(int firstPlaceholder, std::size_t length) {
    Boxes boxes;
    for (std::size_t group = 0; group < BackupRecords::GroupCount; ++group) {
        const std::string placeholderName = fmt::format("null_text_area_{:02}", firstPlaceholder + group);
        // The length has to be a multiple of the group count. With a remainder, full boxes would
        // hold less than areAllFieldsFilled() asks for, and OK would stay disabled.
        boxes.emplace_back(initEditBox(placeholderName, length / BackupRecords::GroupCount));
    }
    return boxes;
}

EditBox* RestoreInputDialog::initEditBox(const std::string& placeholderName, std::size_t length) {
    const Node* placeholder = window_->part<Node>(placeholderName);
    // The placeholder's scale is read as its size: a scale of 200 by 50 gives a box 160 wide and
    // 50 high.
    const Size size{placeholder->getScaleX() * BoxShareOfPlaceholderWidth, placeholder->getScaleY()};
    EditBox* box = EditBox::create(size, "gr/img/misc/transparent.webp");
    box->setFont("Verdana", FontSize);
    box->setMaxLength(length);
    box->setDelegate(this);
    box->setPosition(placeholder->getPosition());
    // The box becomes a sibling of the placeholder, since the position copied from it counts in
    // the parent's space.
    if (Node* parent = placeholder->getParent()) {
        parent->addChild(box, BoxZOrder);
    }
    return box;
}

void RestoreInputDialog::editBoxEditingDidBegin(EditBox*) {
    if (BaseScene* scene = BaseScene::getRunning()) {
        scene->showBanner(false);
    }
}

void RestoreInputDialog::editBoxReturn(EditBox*) {
    if (BaseScene* scene = BaseScene::getRunning()) {
        scene->refreshBanner();
    }
    updateOkButtonStatus();
}

bool RestoreInputDialog::uiTapped(const std::string& name) {
    if (name != OkButtonName) {
        return AnimatedDialog::uiTapped(name);
    }
    DialogUtils::showAsModal(RestoreDialog::create(join(userIdBoxes_), join(passwordBoxes_), nullptr));
    return true;
}

void RestoreInputDialog::updateOkButtonStatus() {
    // Once closing has been requested, the button keeps the state it has.
    if (!isCloseRequested()) {
        getUiTable()->setButtonEnabled(OkButtonName, areAllFieldsFilled());
    }
}

// Compares only the total length of each text, not its characters; whether the text fits a backup
// shows in the restore.
bool RestoreInputDialog::areAllFieldsFilled() const {
    return join(userIdBoxes_).size() == BackupRecords::CORRECT_USER_ID_SIZE &&
           join(passwordBoxes_).size() == BackupRecords::CORRECT_PASSWORD_SIZE;
}

std::string RestoreInputDialog::join(const Boxes& boxes) {
    std::string text;
    for (const EditBox* box : boxes) {
        text += box->getText();
    }
    return text;
}
