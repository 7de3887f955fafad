#pragma once

#include "foundation/CreateFunc.h"
#include "ui/banners/ItemNotificationBase.h"

/// Announces that an item or a piece of equipment has become available. Equipment that can be developed now comes
/// with a button to its log's dialog.
class ItemUnlockNotification : public ItemNotificationBase, public rktlib::create_func<ItemUnlockNotification> {
public:
    /// The item type and the id.
    static DialogBase* createFromStringArgs(DialogArgs args, CloseCallback onClose);

    bool init(GameEnums::ItemType type, std::uint32_t id, CloseCallback onClose);

protected:
    bool uiTapped(const std::string& name) override;

private:
    bool canBeDeveloped() const;
    void setupDevelopButton();
    void openWoodDialog() const;
};
