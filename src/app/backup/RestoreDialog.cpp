/*
 * Runs one restore behind the loading overlay: startRun() hands the id and password to the backup
 * manager, and the code that comes back goes to setResult(), which closes the dialog. After a
 * success two messages follow one another, and closing the second reloads the running scene.
 */
#include "app/backup/RestoreDialog.h"

#include "app/backup/BackupManager.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"

namespace {

void reloadScene(int) {
    if (BaseScene* scene = BaseScene::getRunning()) {
        scene->reloadSelf(BaseScene::ReloadAfterRestore);
    }
}

}  // namespace

bool RestoreDialog::init(const std::string& userId, const std::string& password, CloseCallback onClose) {
    userId_ = userId;
    password_ = password;
    return WaitingDialog::init("gr/anim/system/backup_restore_anime.bin", std::move(onClose));
}

void RestoreDialog::startRun() {
    BackupManager::getInstance().RestoreBackupData(
        userId_, password_, {}, engine::guarded(this, [this](int code, const std::string&) { setResult(code); }));
}

void RestoreDialog::showSuccess() {
    MessageDialogFactory::show("BACKUP_020", [](int) { MessageDialogFactory::show("BACKUP_400", reloadScene); });
}
