/*
 * Leads the player through the backup messages, then runs one backup and shows what is needed to
 * restore it. The run's answer is kept in members, because setResult() takes only the code and
 * showSuccess() needs the id, password and date.
 */
#include "app/backup/BackupDialog.h"

#include "app/backup/BackupManager.h"
#include "foundation/events/SystemEvent.h"
#include "rules/inventory/Inventory.h"
#include "rules/quests/RewardPanelManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"

void BackupDialog::askAndShow(const CloseCallback& onClose) {
    // The chain is built from its end: each lambda holds the one that follows it. The first two
    // messages go on whatever the answer; only the last one can stop the chain.
    const auto start = [onClose](int answer) {
        if (answer == ResultOk) {
            // The save has to be requested before the dialog is created, since the backup uploads
            // the newest save file and not the state in memory.
            SystemEvent::sendEvent(SystemEvent::EventType::RequestToSave);
            DialogUtils::showAsModal(create(onClose));
        }
    };
    const auto ask = [start](int) { MessageDialogFactory::show("BACKUP_302", start); };
    const auto warn = [ask](int) { MessageDialogFactory::show("BACKUP_007", ask); };
    MessageDialogFactory::show("BACKUP_003", warn);
}

bool BackupDialog::init(CloseCallback onClose) {
    return WaitingDialog::init("gr/anim/system/backup_create_anime.bin", std::move(onClose));
}

void BackupDialog::startRun() {
    const auto done = [this](int code, const std::string& userId, const std::string& password,
                             const std::string& date) {
        userId_ = userId;
        password_ = password;
        date_ = date;
        // Counted only after the upload succeeded, so the uploaded image does not include this
        // backup in its own statistics.
        if (code == BackupResultCode::Success) {
            Inventory::getInstance().getGamePlayStatistics().addNumberOfBackups();
            RewardPanelManager::getInstance().trigger_Backuped();
        }
        setResult(code);
    };
    BackupManager::getInstance().RegisterBackupData({}, engine::guarded(this, done));
}

void BackupDialog::showSuccess() {
    BackupManager::ConvertBackupedUserInfoToDelimited(userId_, password_);
    MessageDialogFactory::show("BACKUP_303", {}, userId_, password_, date_);
}
