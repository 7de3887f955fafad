#pragma once

#include <algorithm>
#include <chrono>
#include <type_traits>

#include <msgpack.hpp>

// The build keeps Boost out of msgpack for speed, and that would also switch off the time-point adaptor.
#pragma push_macro("MSGPACK_NO_BOOST")
#undef MSGPACK_NO_BOOST
#include <msgpack/adaptor/cpp11/chrono.hpp>
#pragma pop_macro("MSGPACK_NO_BOOST")

// Include this in place of <msgpack.hpp> wherever MSGPACK_DEFINE is used. With it every enumeration is saved as its
// number, and a time point as the timestamp extension in its shortest form.

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
    namespace adaptor {

    template <class Enum>
    struct convert<Enum, std::enable_if_t<std::is_enum_v<Enum>>> {
        const msgpack::object& operator()(const msgpack::object& object, Enum& value) const {
            value = static_cast<Enum>(object.as<std::underlying_type_t<Enum>>());
            return object;
        }
    };

    template <class Enum>
    struct pack<Enum, std::enable_if_t<std::is_enum_v<Enum>>> {
        template <class Stream>
        packer<Stream>& operator()(packer<Stream>& out, const Enum& value) const {
            return out.pack(static_cast<std::underlying_type_t<Enum>>(value));
        }
    };

    /// A timestamp can hold more seconds than fit in 64-bit microseconds, where the library's adaptor overflows.
    /// MSGPACK_DEFINE reads its fields through this one.
    template <>
    struct as<std::chrono::sys_time<std::chrono::microseconds>> {
        std::chrono::sys_time<std::chrono::microseconds> operator()(const msgpack::object& object) const {
            using Wide = std::chrono::sys_time<std::chrono::duration<double, std::micro>>;
            constexpr Wide::duration Limit(4e18);  // leaves room for the difference of two dates
            const Wide date = std::clamp(object.as<Wide>(), Wide(-Limit), Wide(Limit));
            return std::chrono::floor<std::chrono::microseconds>(date);
        }
    };

    }  // namespace adaptor
}
}  // namespace msgpack
