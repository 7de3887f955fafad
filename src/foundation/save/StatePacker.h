#pragma once

#include <cstdint>
#include <exception>
#include <span>

#include "foundation/ErrorCode.h"
#include "foundation/save/StateObjectMap.h"

/// The bytes of a body being packed. A type of its own, so that the two overrides below apply to saves only.
class StateBuffer : public msgpack::sbuffer {};

// The library writes a whole-numbered float as an integer; a save always holds float 32 and float 64.
template <>
msgpack::packer<StateBuffer>& msgpack::packer<StateBuffer>::pack_float(float value);
template <>
msgpack::packer<StateBuffer>& msgpack::packer<StateBuffer>::pack_double(double value);

/// Collects the body of one save image: tag, record, tag, record.
class StatePacker {
public:
    /// Appends one object.
    template <class T>
    rktlib::ErrorCode pack(const T& value) {
        try {
            msgpack::packer<StateBuffer>(buffer_).pack(value);
            return rktlib::ErrorCode::Success;
        } catch (const std::exception&) {
            return rktlib::ErrorCode::PackFailed;
        }
    }

    /// Appends each carried record behind its tag.
    rktlib::ErrorCode packAdditionalObjectMap(const StateObjectMap& objects);

    std::span<const std::uint8_t> getBody() const;

private:
    StateBuffer buffer_;
};
