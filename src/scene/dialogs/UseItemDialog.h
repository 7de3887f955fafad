#pragma once

#include "foundation/CreateFunc.h"
#include "scene/dialogs/ItemDialogUtils.h"
#include "ui/dialogs/ITutor.h"
#include "ui/messages/MessageDialog.h"

/// Asks whether to use an item that the player holds, and hands a yes on to ItemDialogUtils::tryToUse().
class UseItemDialog : public MessageDialog, public ITutor, public rktlib::create_func<UseItemDialog> {
public:
    enum Spot { OkSpot = -2, CancelSpot = -1 };

    bool init(ItemDialogUtils::Logs logs, std::uint32_t itemId, ItemDialogUtils::DoneCallback onDone);

    /// A Spot, and the item's id.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

private:
    std::uint32_t itemId_ = 0;
};
