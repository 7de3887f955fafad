#pragma once

#include "ui/dialogs/DialogBase.h"

class NowLoading;

/// A dialog without a window that starts a backup or a restore, holds the player behind a loading overlay until its
/// result is in, and explains a failure.
class WaitingDialog : public DialogBase {
protected:
    bool init(const std::string& overlayPath, CloseCallback onClose);

    /// Ends in setResult(), perhaps at once.
    virtual void startRun() = 0;
    virtual void showSuccess() = 0;
    /// Takes a BackupResultCode and closes the dialog.
    void setResult(int code);

    void initialize() override;
    void finalize(int result) override;
    /// A run cannot be cancelled.
    bool backKeyPressed() override { return true; }

private:
    std::string overlayPath_;
    engine::RefPtr<NowLoading> nowLoading_;
    int resultCode_ = -1;
};
