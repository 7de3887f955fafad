/*
 * Gives the shared item banner its layout; parsing, the id check and the line's text all come from
 * the base class.
 */
#include "ui/banners/ItemGetNotification.h"

DialogBase* ItemGetNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    return createOf<ItemGetNotification>(args, std::move(onClose));
}

bool ItemGetNotification::init(GameEnums::ItemType type, std::uint32_t id, CloseCallback onClose) {
    return ItemNotificationBase::init("gr/anim/window/itemget_message.bin", type, id, std::move(onClose));
}
