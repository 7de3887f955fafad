/*
 * Turns a message id and its arguments into a MessageDialog in the window that fits the message's
 * type. Both the typed templates and the string form end in build(), which checks the id and type
 * before it creates anything. showOrCancel() adds the showing, and reports a cancel if that fails.
 */
#include "ui/messages/MessageDialogFactory.h"

#include <fmt/args.h>

#include "engine/base/Log.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialog.h"

namespace {

constexpr std::size_t MostArguments = 9;

/// By message type.
constexpr std::array WindowPaths = {
    "gr/anim/window/window_common_01.bin",       "gr/anim/window/window_common_02.bin",
    "gr/anim/window/window_common_03.bin",       "gr/anim/window/window_common_04.bin",
    "gr/anim/window/window_common_06.bin",       "gr/anim/window/window_common_05.bin",
    "gr/anim/window/window_image.bin",           "gr/anim/window/jii_message_window.bin",
    "gr/anim/window/jii_message_itemwindow.bin",
};

}  // namespace

DialogBase* MessageDialogFactory::build(const std::string& id, DialogBase::CloseCallback onClose,
                                        fmt::format_args args) {
    const MessageManager& messages = MessageManager::getInstance();
    // This check must precede getMessageType(), which dereferences the entry without testing it.
    if (!messages.isMessageAvailable(id)) {
        engine::log::contentFault("There is no message {}", id);
        return nullptr;
    }
    const auto type = static_cast<std::size_t>(messages.getMessageType(id));
    // As the type was cast to an unsigned number, a negative one becomes huge and is caught by
    // this single comparison.
    if (type >= WindowPaths.size()) {
        engine::log::contentFault("The message {} has a type without a window", id);
        return nullptr;
    }
    return engine::create<MessageDialog>(WindowPaths[type], messages.formatMessage(id, args),
                                         engine::TextHAlignment::Center, std::move(onClose));
}

// create() took its own copy of the callback, so the original can still be called here.
void MessageDialogFactory::showOrCancel(DialogBase* dialog, const DialogBase::CloseCallback& onClose) {
    if (!DialogUtils::showAsModal(dialog) && onClose) {
        onClose(DialogBase::ResultCancel);
    }
}

DialogBase* MessageDialogFactory::createFromStringArgs(DialogArgs args, DialogBase::CloseCallback onClose) {
    if (args.empty()) {
        return nullptr;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // The empty check above keeps size() - 1 from wrapping round. Twelve strings are an id and
    // eleven arguments, of which the first nine are used.
    for (const std::string& argument : args.subspan(1, std::min(args.size() - 1, MostArguments))) {
        arguments.push_back(argument);
    }
    return build(args.front(), std::move(onClose), arguments);
}
