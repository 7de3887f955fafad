#pragma once

#include <cstdint>

#include "foundation/GameEnums.h"
#include "ui/banners/BannerNotification.h"
#include "ui/dialogs/DialogArgs.h"

/// A banner whose one line names an item, a log or a piece of equipment.
class ItemNotificationBase : public BannerNotification {
protected:
    /// Makes a `Banner` of an item type and an id; null unless they are such.
    template <class Banner>
    static DialogBase* createOf(DialogArgs args, CloseCallback onClose) {
        const auto type = numberAt<std::size_t>(args, 0);
        const auto id = numberAt<std::uint32_t>(args, 1);
        if (!type || *type >= GameEnums::ItemTypeCount || !id) {
            return nullptr;
        }
        return Banner::create(static_cast<GameEnums::ItemType>(*type), *id, std::move(onClose));
    }

    /// False for an id that the game data lack, as one from an older save may be.
    bool init(const std::string& path, GameEnums::ItemType type, std::uint32_t id, CloseCallback onClose);

    bool isEquipment() const;
    /// Of the log to which the equipment belongs.
    std::uint32_t getWoodId() const;

    GameEnums::ItemType type_ = GameEnums::ItemType::Item;
    std::uint32_t id_ = 0;

private:
    void setupContents();
    std::string getNotificationString() const;
};
