#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/ErrorCode.h"
#include "foundation/save/IGameState.h"
#include "foundation/save/StateObjectMap.h"

/// Writes save images to its files in turn, so that a save cut short leaves the one before it intact, and loads the
/// newest that is whole. Main thread only, except for checkStateImageIntegrity().
class GameStateKeeper {
public:
    using Blocks = std::vector<IGameState*>;
    using Image = std::vector<std::uint8_t>;
    using ImageView = std::span<const std::uint8_t>;

    /// The names are relative to the writable directory.
    explicit GameStateKeeper(std::vector<std::string> fileNames);

    /// Writes the blocks and then the carried records. Success means that the bytes are on the disk.
    rktlib::ErrorCode saveState(const Blocks& blocks, const StateObjectMap* carried = nullptr);
    rktlib::ErrorCode saveState(const StatePacker& packer);
    static std::unique_ptr<StatePacker> getPacker();
    /// True from a save that failed until one succeeds: the newest file is then older than the game in play.
    bool hasLastSaveFailed() const { return hasLastSaveFailed_; }

    /// Loads the newest file whose blocks all load; `carried` then receives the records that no block took.
    /// A failure may leave the blocks partly loaded: the caller resets them.
    rktlib::ErrorCode loadState(const Blocks& blocks, StateObjectMap* carried = nullptr);
    rktlib::ErrorCode loadState(const std::string& fileName, const Blocks& blocks, StateObjectMap* carried);
    /// The files with a valid header, newest first.
    std::vector<std::size_t> getStateFileIndexesSortedBySerializeCount() const;

    /// The newest whole file, header included.
    rktlib::ErrorCode getSavedStateMemory(Image& image);
    /// Writes the image's body as the next file, behind a new header with these flags. The game in memory is older
    /// than that file, so saveState() gives SaveNotAllowed from then on until the next load.
    rktlib::ErrorCode saveStateFromMemory(ImageView image, std::uint32_t flags);
    /// Touches no file.
    static rktlib::ErrorCode loadStateFromMemory(ImageView image, const Blocks& blocks);
    static rktlib::ErrorCode checkStateImageIntegrity(ImageView image);

private:
    rktlib::ErrorCode loadFile(const std::string& fileName, const Blocks& blocks, StateObjectMap* carried,
                               Image& image);
    rktlib::ErrorCode writeNextFile(ImageView body, std::uint32_t flags);
    bool hasReadableFile() const;
    rktlib::ErrorCode setUnreadableFilesAside();

    std::vector<std::string> fileNames_;
    std::size_t nextFileIndex_ = 0;
    std::uint64_t serializeCount_ = 0;  ///< of the last image written or loaded
    bool mayOverwrite_ = false;         ///< the files were found readable or absent, or were copied aside
    bool hasRejectedRecords_ = false;   ///< the last load failed on a record that a block could not read
    bool hasLastSaveFailed_ = false;
    bool awaitsLoad_ = false;  ///< an image from memory was written and has not been loaded yet
};
