/*
 * Rotates save images over a list of files and finds the newest one that loads. Saving packs the
 * blocks, puts a header with a rising count in front and writes to the file at nextFileIndex_;
 * loading sorts the files by that count and tries them in turn. A successful load also sets the
 * count and the file from which saving goes on, so loading comes before the first save. Files that
 * could not be loaded may be copied aside before a write.
 */
#include "foundation/save/GameStateKeeper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "foundation/save/GameStateHeader.h"
#include "foundation/save/StatePacker.h"
#include "foundation/save/StateUnpacker.h"

using engine::Files;
using rktlib::ErrorCode;

namespace {

using Blocks = GameStateKeeper::Blocks;
using Image = GameStateKeeper::Image;
using ImageView = GameStateKeeper::ImageView;

std::string pathOf(const std::string& fileName) {
    return Files::getWritablePath() + fileName;
}

ErrorCode toErrorCode(Files::WriteResult result) {
    switch (result) {
        case Files::WriteResult::Ok: return ErrorCode::Success;
        case Files::WriteResult::OpenFailed: return ErrorCode::OpenFailed;
        case Files::WriteResult::CloseFailed: return ErrorCode::CloseFailed;
        default: return ErrorCode::WriteFailed;
    }
}

std::optional<GameStateHeader> readValidHeader(const std::string& fileName) {
    const auto bytes = Files::read(pathOf(fileName), GameStateHeader::Size);
    if (!bytes || bytes->size() < GameStateHeader::Size) {
        return std::nullopt;
    }
    const auto header = GameStateHeader::fromImage(*bytes);
    return header.isHeaderValid() ? std::optional(header) : std::nullopt;
}

/// Reads a file whose body is all there and matches its digest. Bytes behind the body are left out.
ErrorCode readImage(const std::string& fileName, Image& image) {
    auto bytes = Files::read(pathOf(fileName));
    if (!bytes) {
        return ErrorCode::OpenFailed;
    }
    if (bytes->size() < GameStateHeader::Size) {
        return ErrorCode::ShortRead;
    }
    const auto header = GameStateHeader::fromImage(*bytes);
    // The size check above keeps this subtraction from wrapping round. An empty body counts as cut
    // short.
    if (header.getBodyLength() == 0 || header.getBodyLength() > bytes->size() - GameStateHeader::Size) {
        return ErrorCode::ShortRead;
    }
    // A file of 200 bytes with a body length of 100 is cut to 164, so the digest covers the body
    // alone.
    bytes->resize(GameStateHeader::Size + header.getBodyLength());
    if (!header.isHashMatched(ImageView(*bytes).subspan(GameStateHeader::Size))) {
        return ErrorCode::BodyDigestMismatch;
    }
    image = std::move(*bytes);
    return ErrorCode::Success;
}

// Splits the body into records once and lets each block read from the same unpacker. The first
// failure stops the loop, with the blocks before it already changed.
ErrorCode loadBlocks(ImageView image, const Blocks& blocks, StateObjectMap* carried) {
    StateUnpacker unpacker;
    if (const auto result = unpacker.fillObjectMap(image.subspan(GameStateHeader::Size));
        result != ErrorCode::Success) {
        return result;
    }
    const std::uint32_t flags = GameStateHeader::fromImage(image).getFlags();
    for (IGameState* block : blocks) {
        if (const auto result = block->deserialize(unpacker, flags); result != ErrorCode::Success) {
            return result;
        }
    }
    if (carried != nullptr) {
        *carried = unpacker.takeObjectMap();
    }
    return ErrorCode::Success;
}

/// Copies a file to the first free name of NAME.unreadable-1, -2 and so on, unless one of them holds it already.
ErrorCode copyAside(const std::string& fileName) {
    const std::string path = pathOf(fileName);
    if (!Files::exists(path)) {
        return ErrorCode::Success;
    }
    const auto bytes = Files::read(path);
    if (!bytes) {
        return ErrorCode::OpenFailed;
    }
    // If copy 1 holds other bytes and 2 is free, the file goes to 2. Equal bytes end the search,
    // so repeated failures of the same file add no copies.
    for (int number = 1;; ++number) {
        const std::string copyPath = fmt::format("{}.unreadable-{}", path, number);
        if (!Files::exists(copyPath)) {
            if (!Files::replace(copyPath, *bytes)) {
                return ErrorCode::WriteFailed;
            }
            engine::log::warning("The save file {} cannot be read; it was copied to {}", fileName, copyPath);
            return ErrorCode::Success;
        }
        if (Files::read(copyPath) == bytes) {
            return ErrorCode::Success;
        }
    }
}

}  // namespace

// At least one name is needed, since the file index is taken modulo their number.
GameStateKeeper::GameStateKeeper(std::vector<std::string> fileNames) : fileNames_(std::move(fileNames)) {}

std::unique_ptr<StatePacker> GameStateKeeper::getPacker() {
    return std::make_unique<StatePacker>();
}

ErrorCode GameStateKeeper::saveState(const Blocks& blocks, const StateObjectMap* carried) {
    // Set first so that the early returns below count as failed saves; the overload called last
    // sets the final value.
    hasLastSaveFailed_ = true;
    const auto packer = getPacker();
    for (IGameState* block : blocks) {
        if (const auto result = packer->pack(block->getStateTag()); result != ErrorCode::Success) {
            return result;
        }
        if (const auto result = block->serialize(*packer); result != ErrorCode::Success) {
            return result;
        }
    }
    // Writing back the records that no block took at load keeps them from being lost with this
    // save.
    if (carried != nullptr) {
        if (const auto result = packer->packAdditionalObjectMap(*carried); result != ErrorCode::Success) {
            return result;
        }
    }
    return saveState(*packer);
}

ErrorCode GameStateKeeper::saveState(const StatePacker& packer) {
    // While an image from memory awaits its load, a save would get a higher count and hide it.
    const auto result = awaitsLoad_ ? ErrorCode::SaveNotAllowed : writeNextFile(packer.getBody(), 0);
    hasLastSaveFailed_ = result != ErrorCode::Success;
    return result;
}

ErrorCode GameStateKeeper::saveStateFromMemory(ImageView image, std::uint32_t flags) {
    if (image.size() < GameStateHeader::Size) {
        return ErrorCode::ImageTooShort;
    }
    const auto result = writeNextFile(image.subspan(GameStateHeader::Size), flags);
    // A failed write neither starts the wait nor ends one begun earlier.
    awaitsLoad_ |= result == ErrorCode::Success;
    return result;
}

ErrorCode GameStateKeeper::writeNextFile(ImageView body, std::uint32_t flags) {
    // Must come before the count is used, because it may raise serializeCount_, and before the
    // write, because that may replace the only copy of a file.
    if (const auto result = setUnreadableFilesAside(); result != ErrorCode::Success) {
        return result;
    }
    const auto header = GameStateHeader(body, ++serializeCount_, flags).toBytes();
    Image image(header.size() + body.size());
    std::ranges::copy(body, std::ranges::copy(header, image.begin()).out);
    const auto result = toErrorCode(Files::write(pathOf(fileNames_[nextFileIndex_]), image));
    if (result == ErrorCode::Success) {
        // Moves on only after success, so a failed write is retried on the same file. With two
        // files, index 1 is followed by 0.
        nextFileIndex_ = (nextFileIndex_ + 1) % fileNames_.size();
    }
    return result;
}

bool GameStateKeeper::hasReadableFile() const {
    return std::ranges::any_of(fileNames_, [](const std::string& fileName) {
        Image image;
        // Both calls are needed: readImage() checks length and digest, but not the magic, version
        // or header checksum.
        return readValidHeader(fileName) && readImage(fileName, image) == ErrorCode::Success;
    });
}

/// Files that nothing can read may still be the player's only copy, for a later version or for repair.
ErrorCode GameStateKeeper::setUnreadableFilesAside() {
    // A failed copy returns before the two flags change, so nothing is overwritten and the next
    // save tries again.
    if (hasRejectedRecords_ || (!mayOverwrite_ && !hasReadableFile())) {
        for (const auto& fileName : fileNames_) {
            if (const auto result = copyAside(fileName); result != ErrorCode::Success) {
                return result;
            }
            // The new saves must outrank a file that some screens can still load in part.
            if (const auto header = readValidHeader(fileName)) {
                // If a file holds count 41 and serializeCount_ is 0, the next image gets 42.
                serializeCount_ = std::max(serializeCount_, header->getSerializeCount());
            }
        }
    }
    mayOverwrite_ = true;
    hasRejectedRecords_ = false;
    return ErrorCode::Success;
}

std::vector<std::size_t> GameStateKeeper::getStateFileIndexesSortedBySerializeCount() const {
    std::vector<std::size_t> indexes;
    std::vector<std::uint64_t> counts(fileNames_.size());
    for (std::size_t index = 0; index < fileNames_.size(); ++index) {
        if (const auto header = readValidHeader(fileNames_[index])) {
            indexes.push_back(index);
            counts[index] = header->getSerializeCount();
        }
    }
    // Two files with counts 7 and 9 give the indexes 1, 0; equal counts keep the order of the
    // names.
    std::ranges::stable_sort(indexes, std::greater(), [&](std::size_t index) { return counts[index]; });
    return indexes;
}

ErrorCode GameStateKeeper::loadState(const Blocks& blocks, StateObjectMap* carried) {
    awaitsLoad_ = false;
    ErrorCode result = ErrorCode::NoValidSaveFile;
    bool wasRecordRejected = false;
    for (const std::size_t index : getStateFileIndexesSortedBySerializeCount()) {
        // The same blocks are filled again for each file tried, so deserialize() must clear what a
        // failed file left behind.
        result = loadState(fileNames_[index], blocks, carried);
        if (result == ErrorCode::Success) {
            // The next save goes to the file after the loaded one, which is thus overwritten last.
            nextFileIndex_ = (index + 1) % fileNames_.size();
            hasRejectedRecords_ = false;
            return result;
        }
        wasRecordRejected |= result == ErrorCode::UnpackFailed;
    }
    // One rejected record is enough to have the files copied aside at the next save, even if a
    // later file failed for another reason.
    hasRejectedRecords_ = wasRecordRejected;
    mayOverwrite_ = false;
    return result;
}

ErrorCode GameStateKeeper::loadState(const std::string& fileName, const Blocks& blocks, StateObjectMap* carried) {
    Image image;
    return loadFile(fileName, blocks, carried, image);
}

ErrorCode GameStateKeeper::loadFile(const std::string& fileName, const Blocks& blocks, StateObjectMap* carried,
                                    Image& image) {
    ErrorCode result = readImage(fileName, image);
    if (result == ErrorCode::Success) {
        result = loadBlocks(image, blocks, carried);
    }
    if (result == ErrorCode::Success) {
        serializeCount_ = GameStateHeader::fromImage(image).getSerializeCount();
    } else if (result != ErrorCode::BlockNotPresent) {
        engine::log::warning("The save file {} does not load (error {})", fileName, static_cast<int>(result));
    }
    return result;
}

ErrorCode GameStateKeeper::getSavedStateMemory(Image& image) {
    ErrorCode result = ErrorCode::NoValidSaveFile;
    for (const std::size_t index : getStateFileIndexesSortedBySerializeCount()) {
        Image candidate;
        // With no blocks, the body must still unpack into records, but no game state is changed.
        result = loadFile(fileNames_[index], {}, nullptr, candidate);
        if (result == ErrorCode::Success) {
            image = std::move(candidate);
            break;
        }
    }
    return result;
}

ErrorCode GameStateKeeper::loadStateFromMemory(ImageView image, const Blocks& blocks) {
    // loadBlocks() cuts off 64 bytes, so a shorter image must be refused first.
    return image.size() < GameStateHeader::Size ? ErrorCode::ImageTooShort : loadBlocks(image, blocks, nullptr);
}

ErrorCode GameStateKeeper::checkStateImageIntegrity(ImageView image) {
    if (image.size() < GameStateHeader::Size) {
        return ErrorCode::ImageTooShort;
    }
    const auto header = GameStateHeader::fromImage(image);
    const auto body = image.subspan(GameStateHeader::Size);
    // The first failed check gives the error, and the digest comes last because it reads the whole
    // body. Unlike in readImage(), bytes behind the body are refused: 200 bytes with a body length
    // of 100 give BodyLengthMismatch.
    if (!header.isStateTypeValid()) {
        return ErrorCode::BadMagic;
    }
    if (!header.isStateVersionValid()) {
        return ErrorCode::BadVersion;
    }
    if (!header.isHeaderCrcValid()) {
        return ErrorCode::BadHeaderChecksum;
    }
    if (header.getBodyLength() != body.size()) {
        return ErrorCode::BodyLengthMismatch;
    }
    return header.isHashMatched(body) ? ErrorCode::Success : ErrorCode::BodyDigestMismatch;
}
