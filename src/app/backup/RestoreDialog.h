#pragma once

#include "app/backup/WaitingDialog.h"
#include "foundation/CreateFunc.h"

/// Restores one backup, tells the player so, and has the scene load the game anew.
class RestoreDialog final : public WaitingDialog, public rktlib::create_func<RestoreDialog> {
public:
    bool init(const std::string& userId, const std::string& password, CloseCallback onClose);

private:
    void startRun() override;
    void showSuccess() override;

    std::string userId_;
    std::string password_;
};
