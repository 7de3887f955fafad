#pragma once

#include "foundation/CreateFunc.h"
#include "ui/banners/BannerNotification.h"
#include "ui/dialogs/DialogArgs.h"

/// The banner of one ready-made line, for what the player has received.
class GetNotification : public BannerNotification, public rktlib::create_func<GetNotification> {
public:
    /// The line.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(const std::string& text, CloseCallback onClose);
};
