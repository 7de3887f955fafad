/*
 * Fills a settings row with the last backup's data and wires its two buttons. Opening the backup
 * dialog leaves a callback that only sets needsRefresh_; the next update() sees the flag, clears
 * it and reads the data again. The flag starts out true, so the first update() fills the labels,
 * which are created empty.
 */
#include "app/backup/SettingComponentBackup.h"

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

// Does nothing for a null label, so a row without one of the labels still shows the others.
void show(Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

}  // namespace

bool SettingComponentBackup::init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table) {
    table_ = table;
    // Without this the row would get no update() calls, and the labels would stay empty.
    scheduleUpdate();
    return SettingComponent::init(createAnimPath("gr/anim/system/backup_create", layoutType), table);
}

void SettingComponentBackup::setupUis(const std::shared_ptr<UiTable>& table) {
    if (const auto button = table->getAnimUi(BackupButtonName)) {
        button->onDecided = guarded(this, [this](const AnimUi&) { openBackupDialog(); });
    }
    if (const auto button = table->getAnimUi(MailButtonName)) {
        // Captures nothing of the row, so unlike the callback above it needs no guard.
        button->onDecided = [](const AnimUi&) { BackupManager::SendBackupedUserInfoViaEMail(); };
    }
    LabelUtils::addLabelToTextBox(layout_, "null_textbox", StringTableData::getString("BACKUP_NOTICE"), NoticeFontSize,
                                  Color3::Black, TextHAlignment::Center, TextVAlignment::Center);
    userIdLabel_ = addValueLabel(layout_, "null_text_id");
    passwordLabel_ = addValueLabel(layout_, "null_text_pass");
    dateLabel_ = addValueLabel(layout_, "null_text_date");
}

void SettingComponentBackup::update(float) {
    if (std::exchange(needsRefresh_, false)) {
        updateBackupInfo();
    }
}

void SettingComponentBackup::openBackupDialog() {
    // The result is ignored: the labels are read again after a failed backup as well.
    BackupDialog::askAndShow(guarded(this, [this](int) { needsRefresh_ = true; }));
}

void SettingComponentBackup::updateBackupInfo() {
    std::string userId;
    std::string password;
    BackupManager::GetBackupedUserInfoForDisplay(userId, password);
    // An id without a password, or the reverse, counts as no backup: the date is blanked and the
    // mail button disabled, though the half that exists is still shown.
    const bool hasBackup = !userId.empty() && !password.empty();
    show(userIdLabel_, userId);
    show(passwordLabel_, password);
    show(dateLabel_, hasBackup ? BackupManager::GetBackupCreationDateString() : "");
    table_->setButtonEnabled(MailButtonName, hasBackup);
}
