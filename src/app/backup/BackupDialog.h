#pragma once

#include "app/backup/WaitingDialog.h"
#include "foundation/CreateFunc.h"

/// Makes one backup and shows its id, password and date.
class BackupDialog final : public WaitingDialog, public rktlib::create_func<BackupDialog> {
public:
    /// Explains backups in three messages and, if the player agrees to the last, saves the game and shows this dialog.
    /// `onClose` runs only when the dialog was shown.
    static void askAndShow(const CloseCallback& onClose);

    bool init(CloseCallback onClose);

private:
    void startRun() override;
    void showSuccess() override;

    std::string userId_;
    std::string password_;
    std::string date_;
};
