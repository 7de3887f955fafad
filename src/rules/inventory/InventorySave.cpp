// The inventory's block of the save. A restored image comes from outside, so a record is checked before it replaces
// the one in use.

#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"
#include "rules/inventory/FunglingNewFlagManager.h"
#include "rules/inventory/Inventory.h"

namespace {

// Throws what msgpack itself throws on a wrong type, so a bad value ends the load the same way as
// a malformed one.
void require(bool condition) {
    if (!condition) {
        throw msgpack::type_error();
    }
}

/// Reads a map of records that are built from their key, so a shorter record keeps what that constructor gave it.
template <class Record>
struct RecordsReader {
    std::map<std::uint32_t, Record>& records;

    void msgpack_unpack(const msgpack::object& saved) {
        // Filled apart from the records in use, so a throw halfway leaves those as they were.
        std::map<std::uint32_t, Record> loaded;
        for (const auto& [id, fields] : saved.as<std::map<std::uint32_t, msgpack::object>>()) {
            Record record(id);
            fields.convert(record);
            // The conversion may overwrite the id taken from the key. A record filed under 7 that
            // calls itself 8 is refused.
            require(record.getId() == id);
            // Decided at compile time: a record type without isValid skips this check.
            if constexpr (requires { record.isValid(); }) {
                require(record.isValid());
            }
            loaded.emplace(id, std::move(record));
        }
        records = std::move(loaded);
    }
};

struct ItemStatesReader {
    using ItemStates = std::map<GameEnums::ItemType, std::map<std::uint32_t, ItemState>>;

    ItemStates& states;

    void msgpack_unpack(const msgpack::object& saved) {
        // Converts both levels of the map first and accepts the result only if every item passes.
        auto loaded = saved.as<ItemStates>();
        for (const auto& [type, items] : loaded) {
            for (const auto& [id, item] : items) {
                require(item.isValid());
            }
        }
        states = std::move(loaded);
    }
};

}  // namespace

std::uint32_t Inventory::getStateTag() const {
    return makeTag("INVT");
}

rktlib::ErrorCode Inventory::serialize(StatePacker& packer) {
    return packer.pack(*this);
}

rktlib::ErrorCode Inventory::deserialize(StateUnpacker& unpacker, std::uint32_t flags) {
    const rktlib::ErrorCode result = unpacker.unpack(*this);
    if (result == rktlib::ErrorCode::Success) {
        initializeVolatileState();
        if ((flags & RestoredFromBackup) != 0) {
            // Must follow the unpack, which replaces systemFlags_.
            setSystemFlag(SystemFlag::RestoredFromBackup, true);
        }
    }
    FunglingNewFlagManager::getInstance().setDirtyAll();
    return result;
}

// The three readers stand in for their members so that the checks run. Position in this list is
// position in the saved array, so the order must match the writing side, and a new field belongs
// at the end, where a shorter array leaves it untouched.
void Inventory::msgpack_unpack(const msgpack::object& record) {
    ItemStatesReader items{itemStates_};
    RecordsReader<WoodState> woods{woodStates_};
    RecordsReader<FunglingHarvestState> harvests{harvestStates_};
    msgpack::type::make_define_array(fp_, cumulativeFp_, medals_, items, woods, harvests, attributeCounts_,
                                     moldStatistics_, systemFlags_, otasuke_, statistics_, claimedLinks_,
                                     plantHarvestStates_)
        .msgpack_unpack(record);
}
