#pragma once

#include "ui/dialogs/DialogArgs.h"
#include "ui/dialogs/DialogBase.h"

/// Turns the strings of a queued "CreateDialog" event into a dialog. The first names the kind.
class DialogFactory {
public:
    /// Not yet shown. Null for an unknown kind or bad arguments; the caller then finishes the event itself.
    static DialogBase* createDialog(DialogArgs strings, DialogBase::CloseCallback onClose);
};
