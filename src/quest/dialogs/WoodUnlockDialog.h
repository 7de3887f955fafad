#pragma once

#include <cstdint>

#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"
#include "ui/dialogs/DialogArgs.h"

/// Announces that a log has become available, and offers the way to its list. It always closes with ResultCancel.
class WoodUnlockDialog : public AnimatedDialog, public rktlib::create_func<WoodUnlockDialog> {
public:
    /// The log's id.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    /// False for an id that the game data lack, as one from an older save may be.
    bool init(std::uint32_t woodId, CloseCallback onClose);

protected:
    bool uiTapped(const std::string& name) override;

private:
    std::uint32_t woodId_ = 0;
};
