/*
 * Shows a line of text that the caller has already composed, in the layout shared with the item
 * banner, for one second.
 */
#include "ui/banners/GetNotification.h"

namespace {

constexpr float StaySeconds = 1;

}  // namespace

DialogBase* GetNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    // Without a string there is no banner; strings after the first are ignored.
    return args.empty() ? nullptr : create(args.front(), std::move(onClose));
}

bool GetNotification::init(const std::string& text, CloseCallback onClose) {
    if (!BannerNotification::init("gr/anim/window/itemget_message.bin", std::move(onClose), StaySeconds)) {
        return false;
    }
    writeLine(text);
    return true;
}
