/*
 * Turns values into the msgpack bytes of a save body, all appended to one buffer. The two packer
 * specializations replace the library's float output for that buffer type alone, and carried
 * records go back in behind their tags. The body is a view of the buffer, so packing more can
 * invalidate it.
 */
#include "foundation/save/StatePacker.h"

#include <bit>

#include <boost/endian/conversion.hpp>

using rktlib::ErrorCode;

namespace {

constexpr char Float32Marker = '\xCA';
constexpr char Float64Marker = '\xCB';

template <class Bits>
void appendMarked(StateBuffer& buffer, char marker, Bits bits) {
    // Msgpack stores numbers big-endian, so 1.0f becomes CA 3F 80 00 00 on every machine.
    const auto bytes = std::bit_cast<std::array<char, sizeof bits>>(boost::endian::native_to_big(bits));
    buffer.write(&marker, 1);
    buffer.write(bytes.data(), bytes.size());
}

}  // namespace

template <>
msgpack::packer<StateBuffer>& msgpack::packer<StateBuffer>::pack_float(float value) {
    appendMarked(m_stream, Float32Marker, std::bit_cast<std::uint32_t>(value));
    return *this;
}

template <>
msgpack::packer<StateBuffer>& msgpack::packer<StateBuffer>::pack_double(double value) {
    appendMarked(m_stream, Float64Marker, std::bit_cast<std::uint64_t>(value));
    return *this;
}

ErrorCode StatePacker::packAdditionalObjectMap(const StateObjectMap& objects) {
    for (const auto& [tag, record] : objects) {
        // A failure leaves the earlier pairs, and perhaps this tag, in the buffer.
        if (pack(tag) != ErrorCode::Success || pack(record.get()) != ErrorCode::Success) {
            return ErrorCode::PackFailed;
        }
    }
    return ErrorCode::Success;
}

std::span<const std::uint8_t> StatePacker::getBody() const {
    return {reinterpret_cast<const std::uint8_t*>(buffer_.data()), buffer_.size()};
}
