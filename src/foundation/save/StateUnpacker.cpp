#include "foundation/save/StateUnpacker.h"

using rktlib::ErrorCode;

namespace {

constexpr std::size_t MaxDepth = 64;

/// Walks one object without building it. The library allocates a container as soon as it reads the length field, so
/// the claims of all containers together are first checked against the bytes there are: an element takes at least one.
class SizeCheck : public msgpack::null_visitor {
public:
    explicit SizeCheck(std::size_t byteCount) : elementsLeft_(byteCount) {}

    bool start_array(std::uint32_t size) { return enter(size); }
    bool start_map(std::uint32_t size) { return enter(std::uint64_t{size} * 2); }
    bool end_array() { return leave(); }
    bool end_map() { return leave(); }
    void insufficient_bytes(std::size_t, std::size_t) { isUnfinished_ = true; }

    bool isUnfinished() const { return isUnfinished_; }

private:
    bool enter(std::uint64_t elementCount) {
        if (elementCount > elementsLeft_ || ++depth_ > MaxDepth) {
            return false;
        }
        elementsLeft_ -= elementCount;
        return true;
    }

    bool leave() {
        --depth_;
        return true;
    }

    std::uint64_t elementsLeft_;
    std::size_t depth_ = 0;
    bool isUnfinished_ = false;
};

/// Nothing when the body holds no further whole object. Throws on a malformed one.
std::optional<msgpack::object_handle> readObject(std::span<const std::uint8_t> body, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const char*>(body.data());
    SizeCheck check(body.size());
    if (std::size_t end = offset; !msgpack::parse(bytes, body.size(), end, check)) {
        if (check.isUnfinished()) {
            return std::nullopt;
        }
        throw msgpack::parse_error("malformed record");
    }
    return msgpack::unpack(bytes, body.size(), offset);
}

}  // namespace

ErrorCode StateUnpacker::fillObjectMap(std::span<const std::uint8_t> body) {
    try {
        std::size_t offset = 0;
        while (const auto tagObject = readObject(body, offset)) {
            const auto tag = tagObject->get().as<std::uint32_t>();
            auto record = readObject(body, offset);
            if (!record) {
                break;
            }
            objects_.try_emplace(tag, std::move(*record));
        }
        return ErrorCode::Success;
    } catch (const std::exception&) {
        return ErrorCode::UnpackFailed;
    }
}
