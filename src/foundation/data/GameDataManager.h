#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/GameEnums.h"
#include "foundation/Singleton.h"
#include "foundation/data/GameDataObject.h"
#include "schemas/BgmList_generated.h"
#include "schemas/Food_generated.h"
#include "schemas/Fungling_generated.h"
#include "schemas/HoplaLink_generated.h"
#include "schemas/ItemList_generated.h"
#include "schemas/ItemParam_generated.h"
#include "schemas/LocalNotification_generated.h"
#include "schemas/Medal_generated.h"
#include "schemas/Mold_generated.h"
#include "schemas/Museum_generated.h"
#include "schemas/WoodParam_generated.h"

/// The game's read-only tables, and the look-up maps that spare the rules from scanning them.
/// A find function gives null for an unknown key; a get function that needs its key throws std::out_of_range.
class GameDataManager : public Singleton<GameDataManager> {
public:
    enum class NextGoalType { UnlockWood = 0, BreakLimit = 1 };

    struct NextGoalEntry {
        int medalCount = 0;
        NextGoalType type = NextGoalType::UnlockWood;
        std::uint32_t targetId = 0;
    };

    static constexpr int UnknownPlantId = -1;

    /// Reads every file. Throws GameDataError.
    GameDataManager();

    const DataList<GameData::Food::FoodEntry>& getFoods() const;
    const DataList<GameData::Fungling::FunglingEntry>& getFunglings() const;
    const DataList<GameData::ItemList::ItemEntry>& getItemList(GameEnums::ItemType type) const;
    const DataList<GameData::ItemParam::ItemEntry>& getItemParams() const;
    const GameData::Mold::Data& getMolds() const { return *molds_; }
    const DataList<GameData::Museum::MuseumEntry>& getMuseums() const;
    const DataList<GameData::BgmList::BGMEntry>& getBgmList() const;
    const GameData::WoodParam::Data& getWoodParam(std::uint32_t woodId) const;
    /// The wood's encyclopedia list.
    const DataList<GameData::FunglingIndexEntry::Data>& getLibrary(std::uint32_t woodId) const;
    /// The type's entries in the order of the item screens.
    std::vector<const GameData::ItemList::ItemEntry*> getSortedItemList(GameEnums::ItemType type) const;

    const GameData::Fungling::FunglingEntry* findFungling(std::uint32_t funglingId) const;
    const GameData::ItemList::ItemEntry* findItem(GameEnums::ItemType type, std::uint32_t id) const;
    const GameData::ItemParam::ItemEntry* findItemParam(std::uint32_t itemId) const;
    const GameData::Mold::MoldEntry* findMold(std::uint32_t moldId) const;
    const GameData::Medal::MedalParam* findMedalParam(int rarity) const;
    const GameData::Museum::MuseumEntry* findMuseum(int museumId) const;
    const GameData::BgmList::BGMEntry* findBgm(int index) const;
    const GameData::LocalNotification::LocalNotificationEntry* findLocalNotification(const std::string& name) const;
    const GameData::HoplaLink::HoplaLinkEntry* findHoplaLink(int linkId) const;
    const GameData::FunglingIndexEntry::Data* findLibraryEntry(std::uint32_t woodId, int entryNumber) const;
    /// The kind's entry in the wood's encyclopedia, or null. Throws std::out_of_range for an unknown wood.
    const GameData::FunglingIndexEntry::Data* findLibraryEntryOf(std::uint32_t woodId, std::uint32_t funglingId) const;

    const std::vector<std::uint32_t>& getWoodIdsForFunglingId(std::uint32_t funglingId) const;
    const std::vector<int>& getMuseumIdsForFunglingId(std::uint32_t funglingId) const;
    std::optional<std::uint32_t> getWoodIdFromLibCode(const std::string& code) const;
    /// Ascending by grade; empty when the wood has none of the type.
    const std::vector<std::uint32_t>& getWoodRelatedEquipmentIds(std::uint32_t woodId, GameEnums::ItemType type) const;
    /// The plant of the last wood that lists the kind, or UnknownPlantId.
    int getPlantIdByFunglingId(std::uint32_t funglingId) const;
    /// For equipment and woods.
    int getPlantIdForEquipment(GameEnums::ItemType type, std::uint32_t id) const;

    /// The first goal that takes at least this many medals.
    std::optional<NextGoalEntry> getNextGoal(int medalCount) const;
    static int getGameProgressByMedalsForAnalytics(int medalCount);
    /// Such as "A-07"; empty when the wood does not list the kind.
    std::string getFunglingCode(std::uint32_t woodId, std::uint32_t funglingId) const;
    /// These two are in the language in force, and empty for an unknown id.
    std::string getItemName(GameEnums::ItemType type, std::uint32_t id) const;
    std::string getItemDescription(GameEnums::ItemType type, std::uint32_t id) const;
    /// What the player must do to unlock the item; empty when there is nothing to tell.
    std::string getItemUnlockString(GameEnums::ItemType type, std::uint32_t id) const;

private:
    template <class Value>
    using IdMap = std::unordered_map<std::uint32_t, Value>;
    template <class Value>
    using PerItemType = std::array<Value, GameEnums::ItemTypeCount>;

    void indexWood(const GameData::ItemList::ItemEntry& wood);
    void indexEquipment(GameEnums::ItemType type);
    void indexMuseums();

    GameDataObject<GameData::Food::Data> foods_;
    GameDataObject<GameData::Fungling::Data> funglings_;
    PerItemType<GameDataObject<GameData::ItemList::Data>> itemLists_;
    GameDataObject<GameData::ItemParam::Data> itemParams_;
    GameDataObject<GameData::Mold::Data> molds_;
    GameDataObject<GameData::Medal::Data> medals_;
    GameDataObject<GameData::Museum::Data> museums_;
    GameDataObject<GameData::BgmList::Data> bgmList_;
    GameDataObject<GameData::LocalNotification::Data> localNotifications_;
    GameDataObject<GameData::HoplaLink::Data> hoplaLinks_;
    IdMap<GameDataObject<GameData::WoodParam::Data>> woodParams_;

    IdMap<std::vector<std::uint32_t>> woodIdsByFungling_;
    IdMap<std::vector<int>> museumIdsByFungling_;
    std::vector<NextGoalEntry> nextGoals_;
    std::unordered_map<std::string, std::uint32_t> woodIdsByLibCode_;
    PerItemType<IdMap<std::vector<std::uint32_t>>> equipmentIdsByWood_;
    IdMap<int> plantIdsByFungling_;
    PerItemType<IdMap<int>> plantIdsByEquipment_;
};
