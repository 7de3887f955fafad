/*
 * Saves and loads the log records as one block, accepting a loaded block only if every record in
 * it is valid.
 */
#include "rules/log/PlantLogicStates.h"

#include <algorithm>

#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"

rktlib::ErrorCode PlantLogicStates::serialize(StatePacker& packer) {
    return packer.pack(*this);
}

rktlib::ErrorCode PlantLogicStates::deserialize(StateUnpacker& unpacker, std::uint32_t) {
    return unpacker.unpack(*this);
}

void PlantLogicStates::msgpack_unpack(const msgpack::object& block) {
    // Unpacked into a local, because both the unpacking and the check can throw before the member
    // is touched.
    std::vector<PlantLogicState> loaded;
    msgpack::type::make_define_array(loaded).msgpack_unpack(block);
    if (!std::ranges::all_of(loaded, &PlantLogicState::isValid)) {
        throw msgpack::type_error();
    }
    records = std::move(loaded);
}
