#pragma once

#include <vector>

#include "foundation/save/IGameState.h"
#include "rules/log/PlantLogicState.h"

/// The save block of the logs: one record for each, in the order of the boxes.
class PlantLogicStates final : public IGameState {
public:
    std::uint32_t getStateTag() const override { return makeTag("PLNT"); }
    rktlib::ErrorCode serialize(StatePacker& packer) override;
    /// A failure leaves the records as they were.
    rktlib::ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override;

    template <class Packer>
    void msgpack_pack(Packer& packer) const {
        msgpack::type::make_define_array(records).msgpack_pack(packer);
    }
    /// Throws msgpack::type_error for a record that a log could not run on.
    void msgpack_unpack(const msgpack::object& block);

    std::vector<PlantLogicState> records;
};
