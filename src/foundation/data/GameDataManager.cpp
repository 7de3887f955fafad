/*
 * Loads the binary tables once, in the constructor, and builds maps from them that answer the
 * reverse questions, such as which woods list a kind. Queries by a table's own key go straight to
 * LookupByKey on the loaded file; the others use the maps or scan one wood's library. Returned
 * entries point into the buffers this object owns, so they live as long as it does. The text
 * functions at the end combine these look-ups with the localized strings.
 */
#include "foundation/data/GameDataManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/text/LocalizeManager.h"
#include "foundation/text/StringTableData.h"
#include "rules/quests/RewardPanelManager.h"

using GameData::ItemList::ConditionType;
using GameData::ItemList::ItemEntry;
using GameEnums::ItemType;

namespace {

using ItemListFile = GameDataObject<GameData::ItemList::Data>;

// Position of a type in the per-type arrays, whose elements must therefore stand in the order of
// the enum.
constexpr std::size_t indexOf(ItemType type) {
    return static_cast<std::size_t>(type);
}

// Returns a reference into the map or to one static empty value, so the result of a miss can be
// held and iterated like any other.
template <class Map>
const typename Map::mapped_type& findOrEmpty(const Map& map, std::uint32_t key) {
    static const typename Map::mapped_type Empty;
    const auto found = map.find(key);
    return found != map.end() ? found->second : Empty;
}

// For ids that must exist: turns the null of a find function into an exception that names the id.
template <class Entry>
const Entry& require(const Entry* entry, std::uint32_t id) {
    if (entry == nullptr) {
        throw std::out_of_range(fmt::format("The game data has no item {}", id));
    }
    return *entry;
}

}  // namespace

// The order of the steps matters: woods come first because indexEquipment looks up each piece's
// plant through its wood. The five item lists must follow the order of ItemType, since indexOf
// picks among them.
GameDataManager::GameDataManager()
    : foods_("gd/fd.bin"),
      funglings_("gd/fg.bin"),
      itemLists_{ItemListFile("gd/eq1.bin"), ItemListFile("gd/eq2.bin"), ItemListFile("gd/eq3.bin"),
                 ItemListFile("gd/wl.bin"), ItemListFile("gd/il.bin")},
      itemParams_("gd/ip.bin"),
      molds_("gd/md.bin"),
      medals_("gd/me.bin"),
      museums_("gd/mu.bin"),
      bgmList_("gd/bl.bin"),
      localNotifications_("gd/ln.bin"),
      hoplaLinks_("gd/hl.bin") {
    for (const auto* wood : getItemList(ItemType::Wood)) {
        // Wood 7 reads gd/wd/wp0007.bin. The file must be in the map before indexWood runs, which
        // takes the library and its code from it.
        woodParams_.try_emplace(wood->id(), fmt::format("gd/wd/wp{:04d}.bin", wood->id()));
        indexWood(*wood);
    }
    // getNextGoal does a binary search and needs ascending medal counts. Goals with equal counts
    // keep the order of the wood list.
    std::ranges::stable_sort(nextGoals_, {}, &NextGoalEntry::medalCount);
    for (const ItemType type : GameEnums::EquipmentTypes) {
        indexEquipment(type);
    }
    indexMuseums();
}

// Records the wood's plant, library code and kinds, and adds a goal if medals unlock it. If two
// woods share a code, the later one replaces the earlier.
void GameDataManager::indexWood(const ItemEntry& wood) {
    const std::uint32_t woodId = wood.id();
    const int plantId = static_cast<int>(wood.parameter());
    plantIdsByEquipment_[indexOf(ItemType::Wood)][woodId] = plantId;
    woodIdsByLibCode_[flatbuffers::GetString(getWoodParam(woodId).library_code())] = woodId;
    for (const auto* entry : getLibrary(woodId)) {
        // Each wood that lists the kind is appended here, in wood-list order, while the plant on
        // the next line is overwritten by the last of them.
        woodIdsByFungling_[entry->fungling_id()].push_back(woodId);
        plantIdsByFungling_[entry->fungling_id()] = plantId;
    }
    if (const auto* condition = wood.unlock_condition(); condition && condition->type() == ConditionType::Medals) {
        nextGoals_.push_back({condition->value(), NextGoalType::UnlockWood, woodId});
    }
}

void GameDataManager::indexEquipment(ItemType type) {
    // Sorts a copy of the pointers, because the table itself has to stay in key order for
    // LookupByKey.
    std::vector<const ItemEntry*> pieces(getItemList(type).begin(), getItemList(type).end());
    std::ranges::stable_sort(pieces, {}, &ItemEntry::grade);
    for (const auto* piece : pieces) {
        equipmentIdsByWood_[indexOf(type)][piece->wood_id()].push_back(piece->id());
        // Throws std::out_of_range if the piece names a wood that is not in the wood list, which
        // makes the constructor fail.
        plantIdsByEquipment_[indexOf(type)][piece->id()] = getPlantIdForEquipment(ItemType::Wood, piece->wood_id());
    }
}

void GameDataManager::indexMuseums() {
    for (const auto* museum : getMuseums()) {
        for (const auto* slot : orEmpty(museum->slots())) {
            museumIdsByFungling_[slot->fungling_id()].push_back(museum->id());
        }
    }
}

const DataList<GameData::Food::FoodEntry>& GameDataManager::getFoods() const {
    return orEmpty(foods_->entries());
}

const DataList<GameData::Fungling::FunglingEntry>& GameDataManager::getFunglings() const {
    return orEmpty(funglings_->entries());
}

const DataList<ItemEntry>& GameDataManager::getItemList(ItemType type) const {
    return orEmpty(itemLists_.at(indexOf(type))->entries());
}

const DataList<GameData::ItemParam::ItemEntry>& GameDataManager::getItemParams() const {
    return orEmpty(itemParams_->entries());
}

const DataList<GameData::Museum::MuseumEntry>& GameDataManager::getMuseums() const {
    return orEmpty(museums_->entries());
}

const DataList<GameData::BgmList::BGMEntry>& GameDataManager::getBgmList() const {
    return orEmpty(bgmList_->entries());
}

const GameData::WoodParam::Data& GameDataManager::getWoodParam(std::uint32_t woodId) const {
    // at() throws for an unknown wood, and so do getLibrary and findLibraryEntryOf, which rely on
    // this function.
    return *woodParams_.at(woodId);
}

const DataList<GameData::FunglingIndexEntry::Data>& GameDataManager::getLibrary(std::uint32_t woodId) const {
    return orEmpty(getWoodParam(woodId).library());
}

std::vector<const ItemEntry*> GameDataManager::getSortedItemList(ItemType type) const {
    std::vector<const ItemEntry*> entries(getItemList(type).begin(), getItemList(type).end());
    std::ranges::stable_sort(entries, {}, &ItemEntry::sort_key);
    return entries;
}

const GameData::Fungling::FunglingEntry* GameDataManager::findFungling(std::uint32_t funglingId) const {
    return getFunglings().LookupByKey(funglingId);
}

const ItemEntry* GameDataManager::findItem(ItemType type, std::uint32_t id) const {
    // The list is keyed by a signed number, hence the cast.
    return getItemList(type).LookupByKey(static_cast<int>(id));
}

const GameData::ItemParam::ItemEntry* GameDataManager::findItemParam(std::uint32_t itemId) const {
    return getItemParams().LookupByKey(itemId);
}

const GameData::Mold::MoldEntry* GameDataManager::findMold(std::uint32_t moldId) const {
    return orEmpty(molds_->entries()).LookupByKey(moldId);
}

const GameData::Medal::MedalParam* GameDataManager::findMedalParam(int rarity) const {
    return orEmpty(medals_->entries()).LookupByKey(rarity);
}

const GameData::Museum::MuseumEntry* GameDataManager::findMuseum(int museumId) const {
    return getMuseums().LookupByKey(museumId);
}

const GameData::BgmList::BGMEntry* GameDataManager::findBgm(int index) const {
    return getBgmList().LookupByKey(index);
}

const GameData::LocalNotification::LocalNotificationEntry* GameDataManager::findLocalNotification(
    const std::string& name) const {
    return orEmpty(localNotifications_->entries()).LookupByKey(name.c_str());
}

const GameData::HoplaLink::HoplaLinkEntry* GameDataManager::findHoplaLink(int linkId) const {
    return orEmpty(hoplaLinks_->entries()).LookupByKey(linkId);
}

const GameData::FunglingIndexEntry::Data* GameDataManager::findLibraryEntry(std::uint32_t woodId,
                                                                            int entryNumber) const {
    // The check makes an unknown wood give null; getLibrary alone would throw.
    return woodParams_.contains(woodId) ? getLibrary(woodId).LookupByKey(entryNumber) : nullptr;
}

const GameData::FunglingIndexEntry::Data* GameDataManager::findLibraryEntryOf(std::uint32_t woodId,
                                                                              std::uint32_t funglingId) const {
    const auto& library = getLibrary(woodId);
    // A linear scan, because the library is keyed by entry number and not by kind. The first match
    // wins.
    const auto entry = std::find_if(library.begin(), library.end(),
                                    [&](const auto* candidate) { return candidate->fungling_id() == funglingId; });
    return entry != library.end() ? *entry : nullptr;
}

const std::vector<std::uint32_t>& GameDataManager::getWoodIdsForFunglingId(std::uint32_t funglingId) const {
    return findOrEmpty(woodIdsByFungling_, funglingId);
}

const std::vector<int>& GameDataManager::getMuseumIdsForFunglingId(std::uint32_t funglingId) const {
    return findOrEmpty(museumIdsByFungling_, funglingId);
}

std::optional<std::uint32_t> GameDataManager::getWoodIdFromLibCode(const std::string& code) const {
    const auto found = woodIdsByLibCode_.find(code);
    return found != woodIdsByLibCode_.end() ? std::optional(found->second) : std::nullopt;
}

const std::vector<std::uint32_t>& GameDataManager::getWoodRelatedEquipmentIds(std::uint32_t woodId,
                                                                              ItemType type) const {
    // An unknown wood gives an empty list, but a type outside the array throws.
    return findOrEmpty(equipmentIdsByWood_.at(indexOf(type)), woodId);
}

int GameDataManager::getPlantIdByFunglingId(std::uint32_t funglingId) const {
    const auto found = plantIdsByFungling_.find(funglingId);
    return found != plantIdsByFungling_.end() ? found->second : UnknownPlantId;
}

int GameDataManager::getPlantIdForEquipment(ItemType type, std::uint32_t id) const {
    // Throws for an id that was not indexed, unlike getPlantIdByFunglingId, which returns
    // UnknownPlantId.
    return plantIdsByEquipment_.at(indexOf(type)).at(id);
}

std::optional<GameDataManager::NextGoalEntry> GameDataManager::getNextGoal(int medalCount) const {
    // With goals at 10 and 20 medals, a count of 10 still finds the goal at 10, 11 finds the one
    // at 20, and 21 finds none.
    const auto found = std::ranges::lower_bound(nextGoals_, medalCount, {}, &NextGoalEntry::medalCount);
    return found != nextGoals_.end() ? std::optional(*found) : std::nullopt;
}

int GameDataManager::getGameProgressByMedalsForAnalytics(int medalCount) {
    // One step for each of the first medals, then one for every ten.
    constexpr int Bucket = 10;
    // 9 stays 9, 10 to 19 give 10, 20 gives 11 and 100 gives 19, so the steps continue without a
    // gap where the buckets begin.
    return medalCount < Bucket ? medalCount : medalCount / Bucket + Bucket - 1;
}

std::string GameDataManager::getFunglingCode(std::uint32_t woodId, std::uint32_t funglingId) const {
    const auto* entry = findLibraryEntryOf(woodId, funglingId);
    // Entries numbered below 1 get no code.
    if (entry == nullptr || entry->number() < 1) {
        return {};
    }
    return fmt::format("{}-{:02d}", flatbuffers::GetString(getWoodParam(woodId).library_code()), entry->number());
}

std::string GameDataManager::getItemUnlockString(ItemType type, std::uint32_t id) const {
    // An unknown item throws here, whereas getItemName returns an empty string for it.
    const auto* condition = require(findItem(type, id), id).unlock_condition();
    if (condition == nullptr) {
        return {};
    }
    const int value = condition->value();
    switch (condition->type()) {
        case ConditionType::Fungling:
            // The condition's value is a kind here. Its code is taken from the first wood that
            // lists it; with no such wood there is no text.
            if (const auto& woodIds = getWoodIdsForFunglingId(value); !woodIds.empty()) {
                return StringTableData::getString("UNLOCK_CONDITION_FUNGLING", getFunglingCode(woodIds.front(), value));
            }
            return {};
        case ConditionType::DevelopedItem:
            // Only items of type Develop are described. A value without item parameters throws.
            if (require(findItemParam(value), value).type() == GameData::ItemParam::Type::Develop) {
                return StringTableData::getString("UNLOCK_CONDITION_DEVELOP_ITEM", getItemName(ItemType::Item, value));
            }
            return {};
        case ConditionType::ClearedPanels: {
            // The cast keeps the subtraction signed. For a value of 12, 9 completed panels leave
            // 3, 12 leave 0 and still give a text, and 13 give an empty string.
            const int left = value - static_cast<int>(RewardPanelManager::getInstance().getNumberOfCompletedPanels());
            return left >= 0 ? StringTableData::getString("UNLOCK_CONDITION_CLEARED_PANEL_NUM", left) : std::string();
        }
        case ConditionType::CompletedLibrary:
            return StringTableData::getString("UNLOCK_CONDITION_COMPLIB", getItemName(ItemType::Wood, value));
        case ConditionType::WaitForUpdate: return StringTableData::getString("WAIT_UPDATE");
        // Medal conditions end up here as well, so they give no text.
        default: return {};
    }
}

std::string GameDataManager::getItemName(ItemType type, std::uint32_t id) const {
    const auto* item = findItem(type, id);
    // The table holds a key for the localized string, not the text itself.
    return item ? LocalizeManager::getInstance().getLocalizedString(item->name()) : std::string();
}

std::string GameDataManager::getItemDescription(ItemType type, std::uint32_t id) const {
    const auto* item = findItem(type, id);
    return item ? LocalizeManager::getInstance().getLocalizedString(item->description()) : std::string();
}
