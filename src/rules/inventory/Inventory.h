#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/GameEnums.h"
#include "foundation/Singleton.h"
#include "foundation/save/IGameState.h"
#include "rules/inventory/BitFlag.h"
#include "rules/inventory/FunglingHarvestState.h"
#include "rules/inventory/HoplaLinkState.h"
#include "rules/inventory/ItemState.h"
#include "rules/inventory/JiiOtasukeState.h"
#include "rules/inventory/MedalState.h"
#include "rules/inventory/MoldStatistics.h"
#include "rules/inventory/PlantHarvestState.h"
#include "rules/inventory/Statistics.h"
#include "rules/inventory/SystemFlag.h"
#include "rules/inventory/WoodState.h"

class PlantLogic;

/// Everything the player owns, has unlocked and has found, with the rules that unlock more. Saved as the block "INVT".
/// References to its records last until the next initialize() or load.
/// The unlock and harvest rules are in InventoryProgress.cpp, the questions in InventoryQueries.cpp and the saved block
/// in InventorySave.cpp.
class Inventory : public Singleton<Inventory>, public IGameState {
public:
    using ItemType = GameEnums::ItemType;
    using MedalType = GameEnums::MedalType;

    /// The comment on each event lists its arguments.
    enum class InventoryEventType {
        MedalObtained = 0,      ///< medal type, wood id, Fungling id
        ItemUnlocked = 1,       ///< item type, id
        ItemObtained = 2,       ///< item id, count
        FpObtained = 3,         ///< amount
        LibraryCompleted = 4,   ///< wood id
        SystemFlagChanged = 5,  ///< flag number, 1 when set
    };

    class IInventoryEventListener {
    public:
        virtual ~IInventoryEventListener() = default;
        /// Called in the middle of the operation that causes the event.
        virtual void notifyEvent(InventoryEventType type, int a, int b, int c) = 0;
    };

    enum class BuyResult { Bought = 0, Locked = 1, NoSuchItem = 2, NotEnoughFp = 3, TooMany = 4 };
    enum class DevelopResult { Done = 0, Secret = 1, Locked = 2, AlreadyOwned = 3, NotEnoughFp = 4, NoSuchItem = 5 };

    static constexpr std::int32_t MaxFp = 9'999'999;
    static constexpr std::int64_t MaxCumulativeFp = 999'999'999'999;

    Inventory();

    /// Returns to the state of a new game. Call it before every load.
    void initialize();

    void setListener(std::weak_ptr<IInventoryEventListener> listener) { listener_ = std::move(listener); }
    void notifyEventToListener(InventoryEventType type, int a, int b, int c);

    // Records

    /// Throws std::out_of_range for an id that the type's list lacks.
    ItemState& getItemState(ItemType type, std::uint32_t id);
    WoodState& getWoodState(std::uint32_t woodId);
    FunglingHarvestState& getFunglingHarvestState(std::uint32_t funglingId);
    Statistics& getGamePlayStatistics() { return statistics_; }
    JiiOtasukeState& getJiiOtasukeState() { return otasuke_; }
    HoplaLinkState& getHoplaLinkState() { return claimedLinks_; }
    const MoldStatistics& getMoldStatistics() const { return moldStatistics_; }

    void addExterminatedMoldCount(int key) { moldStatistics_.addExterminatedMoldCount(key); }
    void cureAllMoldedWoods();

    // System flags. The forms that take a number are for flags named by the game data.

    bool getSystemFlag(SystemFlag flag) const { return getSystemFlag(static_cast<int>(flag)); }
    bool getSystemFlag(int flag) const;
    /// Raises an event only when the flag changes.
    void setSystemFlag(SystemFlag flag, bool value) { setSystemFlag(static_cast<int>(flag), value); }
    void setSystemFlag(int flag, bool value);

    // Points

    std::int32_t getFp() const { return fp_; }
    std::int64_t getCumulativeTotalFp() const { return cumulativeFp_; }
    void addFp(std::int32_t amount, bool notify);

    // Items. A refusal changes nothing.

    /// Adds nothing when the quantity would pass its limit.
    void addItem(std::uint32_t itemId, std::int32_t count, bool notify);
    /// The price is paid once, whatever the count.
    BuyResult buyItem(std::uint32_t itemId, std::int32_t count);
    /// Spends one piece and applies it to every log.
    void useItem(const std::vector<std::shared_ptr<PlantLogic>>& logs, std::uint32_t itemId);
    DevelopResult develop(ItemType type, std::uint32_t id, bool free);
    /// Clears the item's new flag and answers whether it was set.
    bool confirm(ItemType type, std::uint32_t id);

    std::uint32_t getNumberOfItemUsed(std::uint32_t itemId);
    /// The uses of all items of one GameData::ItemParam::Type.
    std::uint32_t getNumberOfItemTypeUsed(std::uint8_t paramType);
    std::uint32_t getNumberOfDevelopedEquipments();

    // Item lists, in the order of the game data's sort keys

    std::vector<std::uint32_t> getSortedItemIds(ItemType type, const std::function<bool(const ItemState&)>& predicate);
    std::vector<std::uint32_t> getSortedOwnedItemIds(ItemType type);
    std::vector<std::uint32_t> getSortedSecretItemIds(ItemType type);
    /// All that are not secret, the locked ones included.
    std::vector<std::uint32_t> getSortedOpenedItemIds(ItemType type);
    std::vector<std::uint32_t> getSortedLockedItemIds(ItemType type);

    // Badges

    /// Some item of the type is new. Logs and equipment belong to one plant, other items to both.
    bool isNoticeItemAvailable(ItemType type, int plantId);
    bool isNoticeItemAvailableForITEM(int category);

    // Grades

    /// A log is as good as its weakest equipment.
    std::uint32_t getGrade(std::uint32_t woodId);
    /// The cached answer of getMaxGradeForEquipment.
    std::uint32_t getGradeForEquipment(std::uint32_t woodId, ItemType type);
    /// The grade of the best piece owned, 1 when there is none.
    std::uint32_t getMaxGradeForEquipment(std::uint32_t woodId, ItemType type);

    // Unlocks

    /// Acts only on a locked item.
    void unlock(ItemType type, std::uint32_t id, bool notify);
    void tryToUnlockByMedals();
    void tryToUnlockWoodsByLibComp();
    void tryToUnlockByDevelopedItem(std::uint32_t itemId);
    void tryToUnveilWoods();
    void unlockByRegisteringFungling(std::uint32_t funglingId);
    void refreshFunglingLockedTargets();
    /// Some locked item waits for the first harvest of this kind.
    bool doesFunglingLockedItems(std::uint32_t funglingId);

    // Harvests

    /// Books one harvest with the medals, unlocks and completions that follow from it. The caller pays the points.
    void harvest(std::uint32_t woodId, std::uint32_t funglingId, bool sparkling);
    void processCompletion(int plantId, std::uint32_t funglingId);
    /// Every log that is not secret has a complete encyclopedia.
    bool allWoodLibraryCompleted();
    void setGameProgressToUserProperty() const;

    std::uint32_t getNumberOfSpecificMedals(MedalType type) const { return medals_.count(type); }
    std::uint32_t getNumberOfSpecificMedals(MedalType type, std::uint32_t woodId);
    std::uint32_t getMaxNumberOfTotalMedalsForWood(std::uint32_t woodId) const;

    std::uint32_t getNumberOfFunglingKindForWood(std::uint32_t woodId) const;
    /// A kind found on any log of the same plant counts.
    std::uint32_t getNumberOfHarvestedFunglingKindForWood(std::uint32_t woodId) const;
    std::uint32_t getNumberOfHarvestsByFunglingId(std::uint32_t funglingId);
    std::uint32_t getNumberOfHarvestsByAttr(std::uint8_t attribute) { return attributeCounts_[attribute]; }
    std::uint32_t getTotalNumberOfFunglings() const;
    /// A kind found on both plants counts twice.
    std::uint32_t getNumberOfDiscoveredFunglings() const;

    bool isFunglingHarvestedOnSpecificPlantId(int plantId, std::uint32_t funglingId) const;
    bool isFunglingNewOnSpecificPlantId(int plantId, std::uint32_t funglingId) const;
    void unsetFunglingNewFlag(int plantId, std::uint32_t funglingId);
    bool isMuseumUnconfirmedFunglingAvailable() const;

    // Saving

    std::uint32_t getStateTag() const override;
    rktlib::ErrorCode serialize(StatePacker& packer) override;
    rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override;

    template <class Packer>
    void msgpack_pack(Packer& packer) const {
        msgpack::type::make_define_array(fp_, cumulativeFp_, medals_, itemStates_, woodStates_, harvestStates_,
                                         attributeCounts_, moldStatistics_, systemFlags_, otasuke_, statistics_,
                                         claimedLinks_, plantHarvestStates_)
            .msgpack_pack(packer);
    }
    /// Throws msgpack::type_error for a record that the game could not run on.
    void msgpack_unpack(const msgpack::object& record);

private:
    /// The order in which the rules walk the lists, and so the order of the unlock notices.
    static constexpr std::array ItemTypes{ItemType::Wood, ItemType::Light, ItemType::Humidifier, ItemType::Heater,
                                          ItemType::Item};

    struct TargetItem {
        ItemType type;
        std::uint32_t id;
    };

    void initializeVolatileState();
    void fillItemStates();

    void applyDevelopedItem(std::uint32_t itemId);
    bool unveilWoods();
    void awardMedal(MedalType type, std::uint32_t woodId, std::uint32_t funglingId);
    void updatePlantHarvestStateForHarvesting(int plantId, std::uint32_t funglingId);
    void setNoticeDirty(ItemType type) { noticeCache_.erase(type); }

    std::int32_t fp_ = 0;
    std::int64_t cumulativeFp_ = 0;
    MedalState medals_;
    /// May hold ids that the game data no longer has, so walk the data's lists, not these maps.
    std::map<ItemType, std::map<std::uint32_t, ItemState>> itemStates_;
    std::map<std::uint32_t, WoodState> woodStates_;
    std::map<std::uint32_t, FunglingHarvestState> harvestStates_;
    std::map<std::uint8_t, std::uint32_t> attributeCounts_;
    MoldStatistics moldStatistics_;
    BitFlag systemFlags_;
    JiiOtasukeState otasuke_;
    Statistics statistics_;
    HoplaLinkState claimedLinks_;
    std::map<int, PlantHarvestState> plantHarvestStates_;

    // Not saved. An answer that a cache lacks is worked out when it is next asked for.
    std::weak_ptr<IInventoryEventListener> listener_;
    std::map<ItemType, std::map<int, bool>> noticeCache_;                     ///< by type, then plant id
    std::map<std::pair<std::uint32_t, ItemType>, std::uint32_t> gradeCache_;  ///< by wood id and type
    std::map<std::uint32_t, std::vector<TargetItem>> lockedTargets_;          ///< by the Fungling id that unlocks them
};
