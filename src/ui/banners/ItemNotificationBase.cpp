/*
 * Turns an item type and an id into a banner's single line. The pair is checked against the game
 * data once, in init(), and the other methods build on that check when they look the entry up
 * again.
 */
#include "ui/banners/ItemNotificationBase.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/text/StringTableData.h"

using GameEnums::ItemType;

namespace {

constexpr float StaySeconds = 2;

}  // namespace

bool ItemNotificationBase::init(const std::string& path, ItemType type, std::uint32_t id, CloseCallback onClose) {
    type_ = type;
    id_ = id;
    if (!GameDataManager::getInstance().findItem(type, id) ||
        !BannerNotification::init(path, std::move(onClose), StaySeconds)) {
        return false;
    }
    setupContents();
    return true;
}

bool ItemNotificationBase::isEquipment() const {
    return GameEnums::isEquipment(type_);
}

// Does not test the lookup for null, so it may be called only once init() has found the entry.
std::uint32_t ItemNotificationBase::getWoodId() const {
    return GameDataManager::getInstance().findItem(type_, id_)->wood_id();
}

void ItemNotificationBase::setupContents() {
    writeLine(getNotificationString());
}

std::string ItemNotificationBase::getNotificationString() const {
    const GameDataManager& data = GameDataManager::getInstance();
    // Equipment is announced by its log's name and its own grade, anything else by its own name.
    if (!isEquipment()) {
        return data.getItemName(type_, id_);
    }
    return StringTableData::getString("popup_message01", data.getItemName(ItemType::Wood, getWoodId()),
                                      data.findItem(type_, id_)->grade());
}
