/*
 * Fills the backup row from BackupManager and refreshes it on demand. init wires the buttons and
 * puts labels on the layout's placeholders; update rewrites the labels only when needsRefresh_ is
 * set, as it is at the start and again when the backup dialog calls back. That callback touches no
 * widget itself, so the texts change at the next update.
 */
#include "app/backup/BackupRowContents.h"

#include "app/backup/BackupDialog.h"
#include "app/backup/BackupManager.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr float NoticeFontSize = 26;
constexpr float ValueFontSize = 24;

Label* addValueLabel(AnimationSpriteNode* layout, const char* placeholder) {
    return LabelUtils::addLabelToNullNode(layout, placeholder, "", ValueFontSize, Color3::White, {0, 0.5f},
                                          TextHAlignment::Left, true);
}

void show(Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

}  // namespace

bool BackupRowContents::init(AnimationSpriteNode* layout, const std::shared_ptr<UiTable>& table) {
    // Must come before the setupButton calls, which look the buttons up in table_.
    table_ = table;
    setupButton(BackupButtonName, guarded(this, [this] { openBackupDialog(); }));
    setupButton(MailButtonName, BackupManager::SendBackupedUserInfoViaEMail);
    LabelUtils::addLabelToTextBox(layout, "null_textbox", StringTableData::getString("BACKUP_NOTICE"), NoticeFontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
    userIdLabel_ = addValueLabel(layout, "null_text_id");
    passwordLabel_ = addValueLabel(layout, "null_text_pass");
    dateLabel_ = addValueLabel(layout, "null_text_date");
    scheduleUpdate();
    return true;
}

void BackupRowContents::setupButton(const char* name, const std::function<void()>& onTap) {
    // A layout without this button is accepted; the tap is then simply not wired.
    if (const auto button = table_->getAnimUi(name)) {
        button->onDecided = [onTap](const AnimUi&) { onTap(); };
    }
}

void BackupRowContents::update(float) {
    if (std::exchange(needsRefresh_, false)) {
        updateBackupInfo();
    }
}

void BackupRowContents::openBackupDialog() {
    BackupDialog::askAndShow(guarded(this, [this](int) { needsRefresh_ = true; }));
}

void BackupRowContents::updateBackupInfo() {
    std::string userId;
    std::string password;
    BackupManager::GetBackupedUserInfoForDisplay(userId, password);
    // An empty id stands for no backup: the date is then blank and the mail button disabled.
    const bool hasBackup = !userId.empty();
    show(userIdLabel_, userId);
    show(passwordLabel_, password);
    show(dateLabel_, hasBackup ? BackupManager::GetBackupCreationDateString() : "");
    table_->setButtonEnabled(MailButtonName, hasBackup);
}
