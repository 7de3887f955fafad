/*
 * Builds, reads and checks the header of a save image; it is copied to and from bytes as it lies
 * in memory, so the order and size of its members must not change.
 */
#include "foundation/save/GameStateHeader.h"

#include <algorithm>
#include <bit>

#include <boost/crc.hpp>
#include <boost/endian/conversion.hpp>
#include <boost/uuid/detail/sha1.hpp>

GameStateHeader::GameStateHeader(Bytes body, std::uint64_t serializeCount, std::uint32_t flags)
    : flags_(flags),
      serializeCount_(serializeCount),
      bodyDigest_(getSha1Hash(body)),
      bodyLength_(static_cast<std::uint32_t>(body.size())) {
    // Comes last, as it covers the fields set above.
    checksum_ = computeChecksum();
}

GameStateHeader GameStateHeader::fromImage(Bytes image) {
    std::array<std::uint8_t, Size> bytes;
    std::ranges::copy(image.first<Size>(), bytes.begin());
    return std::bit_cast<GameStateHeader>(bytes);
}

std::array<std::uint8_t, GameStateHeader::Size> GameStateHeader::toBytes() const {
    return std::bit_cast<std::array<std::uint8_t, Size>>(*this);
}

GameStateHeader::Sha1Hash GameStateHeader::getSha1Hash(Bytes bytes) {
    boost::uuids::detail::sha1 hasher;
    hasher.process_bytes(bytes.data(), bytes.size());
    boost::uuids::detail::sha1::digest_type words;
    hasher.get_digest(words);
    // Big-endian words put the digest in the usual SHA-1 byte order on any machine.
    for (auto& word : words) {
        boost::endian::native_to_big_inplace(word);
    }
    return std::bit_cast<Sha1Hash>(words);
}

bool GameStateHeader::isStateVersionValid() const {
    // The first byte decides before the second: against 1.3, versions 1.2 and 0.9 pass, while 1.4
    // and 2.0 fail. The last two bytes are ignored.
    return std::pair(version_[0], version_[1]) <= std::pair(Version[0], Version[1]);
}

std::uint32_t GameStateHeader::computeChecksum() const {
    GameStateHeader blanked = *this;
    blanked.checksum_ = 0;
    boost::crc_32_type crc;
    crc.process_bytes(&blanked, Size);
    return crc.checksum();
}
