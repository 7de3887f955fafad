#pragma once

#include "foundation/CreateFunc.h"
#include "ui/banners/ItemNotificationBase.h"

/// Announces that the player has obtained an item, a log or a piece of equipment.
class ItemGetNotification : public ItemNotificationBase, public rktlib::create_func<ItemGetNotification> {
public:
    /// The item type and the id.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(GameEnums::ItemType type, std::uint32_t id, CloseCallback onClose);
};
