/*
 * Turns bytes written as hexadecimal text into whole save images, and blocks back into bare
 * records. loadBody parses the text, puts a matching header in front and calls the keeper's own
 * loader, so a failure comes from the body; packRecord gives what a block writes, without its tag.
 */
#pragma once

#include <sstream>
#include <string>

#include "engine/io/Files.h"
#include "foundation/save/GameStateHeader.h"
#include "foundation/save/GameStateKeeper.h"
#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"

/// The bytes of a text such as "CE 54 53".
inline engine::Bytes hex(const std::string& text) {
    engine::Bytes bytes;
    std::istringstream in(text);
    // The number is read as unsigned because a byte-sized variable would take single characters
    // instead of hexadecimal values.
    for (unsigned byte = 0; in >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

/// A sound header followed by this body.
inline engine::Bytes makeImage(const engine::Bytes& body, std::uint64_t serializeCount = 1) {
    const auto header = GameStateHeader(body, serializeCount, 0).toBytes();
    engine::Bytes image = body;
    image.insert(image.begin(), header.begin(), header.end());
    return image;
}

inline rktlib::ErrorCode loadBody(const std::string& bodyInHex, IGameState& block) {
    return GameStateKeeper::loadStateFromMemory(makeImage(hex(bodyInHex)), {&block});
}

inline engine::Bytes packRecord(IGameState& block) {
    StatePacker packer;
    block.serialize(packer);
    return {packer.getBody().begin(), packer.getBody().end()};
}
