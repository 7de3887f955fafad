#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include <boost/endian/buffers.hpp>

/// The 64 bytes in front of a save image's body. The members are the file's layout.
class GameStateHeader {
public:
    static constexpr std::size_t Size = 64;
    using Bytes = std::span<const std::uint8_t>;
    using Sha1Hash = std::array<std::uint8_t, 20>;

    GameStateHeader() = default;
    GameStateHeader(Bytes body, std::uint64_t serializeCount, std::uint32_t flags);

    /// The image must hold at least Size bytes.
    static GameStateHeader fromImage(Bytes image);
    std::array<std::uint8_t, Size> toBytes() const;

    static Sha1Hash getSha1Hash(Bytes bytes);

    bool isStateTypeValid() const { return magic_ == Magic; }
    /// False for a save written by a later version of the game.
    bool isStateVersionValid() const;
    bool isHeaderCrcValid() const { return checksum_.value() == computeChecksum(); }
    bool isHeaderValid() const { return isStateTypeValid() && isStateVersionValid() && isHeaderCrcValid(); }
    bool isHashMatched(Bytes body) const { return getSha1Hash(body) == bodyDigest_; }

    std::uint32_t getFlags() const { return flags_.value(); }
    std::uint64_t getSerializeCount() const { return serializeCount_.value(); }
    std::uint32_t getBodyLength() const { return bodyLength_.value(); }

private:
    static constexpr std::array<char, 4> Magic{'V', 'L', 'T', 'S'};
    static constexpr std::array<std::uint8_t, 4> Version{1, 3, 1, 3};

    std::uint32_t computeChecksum() const;

    std::array<char, 4> magic_ = Magic;
    std::array<std::uint8_t, 4> version_ = Version;
    boost::endian::little_uint32_buf_t checksum_{0};  ///< CRC-32 of the header with this field at 0
    boost::endian::little_uint32_buf_t flags_{0};
    boost::endian::little_uint64_buf_t serializeCount_{0};
    Sha1Hash bodyDigest_{};
    boost::endian::little_uint32_buf_t bodyLength_{0};
    std::array<std::uint8_t, 16> reserved_{};
};
