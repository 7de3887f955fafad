#pragma once

#include "foundation/CreateFunc.h"
#include "ui/banners/FunglingNotification.h"
#include "ui/dialogs/DialogArgs.h"

/// Announces the first harvest of a kind on a log. After the tutorial it has a button to the kind's page in the
/// encyclopedia.
class NewFunglingNotification : public FunglingNotification, public rktlib::create_func<NewFunglingNotification> {
public:
    /// The log and the kind.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(std::uint32_t woodId, std::uint32_t funglingId, CloseCallback onClose);

protected:
    bool uiTapped(const std::string& name) override;
};
