/*
 * Puts the loading overlay up before it starts the run, since the run may end at once. setResult()
 * keeps the code and closes the dialog; finalize() then takes the overlay down first, so that the
 * message about the outcome does not compete with it.
 */
#include "app/backup/WaitingDialog.h"

#include "app/backup/BackupManager.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/web/NowLoading.h"

bool WaitingDialog::init(const std::string& overlayPath, CloseCallback onClose) {
    overlayPath_ = overlayPath;
    return DialogBase::init(std::move(onClose), Background::Dimmed);
}

void WaitingDialog::initialize() {
    nowLoading_ = NowLoading::create(overlayPath_);
    DialogUtils::showAsModal(nowLoading_);
    startRun();
}

void WaitingDialog::setResult(int code) {
    resultCode_ = code;
    closeDialog(ResultOk);
}

void WaitingDialog::finalize(int) {
    if (nowLoading_) {
        nowLoading_->close();
    }
    if (resultCode_ == BackupResultCode::Success) {
        showSuccess();
    } else {
        BackupManager::showErrorMessage(resultCode_);
    }
}
