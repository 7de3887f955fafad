#pragma once

#include <fmt/format.h>

#include "ui/dialogs/DialogArgs.h"
#include "ui/dialogs/DialogBase.h"

/// The one way to open a message: it picks the window that the message's type calls for.
class MessageDialogFactory {
public:
    /// The dialog, not yet shown. Null, and a content fault, for an unknown id or a type without a window.
    template <class... Args>
    static DialogBase* create(const std::string& id, DialogBase::CloseCallback onClose, const Args&... args) {
        return build(id, std::move(onClose), fmt::make_format_args(args...));
    }

    /// Creates the dialog and shows it. When it cannot be shown, `onClose` hears a cancel at once, so that a flow
    /// that goes on there never stalls.
    template <class... Args>
    static void show(const std::string& id, const DialogBase::CloseCallback& onClose = {}, const Args&... args) {
        showOrCancel(create(id, onClose, args...), onClose);
    }

    /// The message id, then up to nine arguments.
    static DialogBase* createFromStringArgs(DialogArgs args, DialogBase::CloseCallback onClose);

private:
    static DialogBase* build(const std::string& id, DialogBase::CloseCallback onClose, fmt::format_args args);
    static void showOrCancel(DialogBase* dialog, const DialogBase::CloseCallback& onClose);
};
