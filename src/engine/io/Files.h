#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The contents of a file, or of anything that travels as bytes.
using Bytes = std::vector<std::uint8_t>;

/// Views of the same memory as bytes and as text.
inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The system calls behind every write, with their POSIX results. A test overrides them to make a write fail.
class FileWriteCalls {
public:
    virtual ~FileWriteCalls() = default;

    virtual int open(const std::string& path, int flags, int mode);
    virtual long write(int file, std::span<const std::uint8_t> bytes);
    virtual int sync(int file);
    /// Reserves the disk space for the file's first `bytes` bytes, growing it if it is shorter.
    virtual int allocate(int file, long bytes);
    virtual int truncate(int file, long bytes);
    virtual int close(int file);
    virtual int rename(const std::string& from, const std::string& to);
};

/// The assets and the writable directory. A relative path names an asset; an absolute one is taken as it is.
/// Set both directories before other threads start; everything else is safe on any thread.
class Files {
public:
    enum class WriteResult { Ok, OpenFailed, WriteFailed, CloseFailed };
    enum class Access { Everyone, OwnerOnly };

    /// At first the folder "assets" beside the program's own folder.
    static void setAssetDirectory(const std::string& directory);
    static const std::string& getAssetDirectory();
    /// Creates the directory when it can.
    static void setWritableDirectory(const std::string& directory);
    /// Absolute, and ends in a separator.
    static const std::string& getWritablePath();

    static std::string fullPath(std::string_view path);
    static bool exists(std::string_view path);
    /// The whole file, or its first `limit` bytes; nothing when it cannot be read.
    static std::optional<Bytes> read(std::string_view path, std::size_t limit = SIZE_MAX);
    /// Calls of read() so far, from any thread. A screen at rest adds none.
    static std::size_t getReadCount();

    /// Overwrites the file in place. Ok means that the bytes, and the name of a new file, are on the disk; a new
    /// file that could not be written is removed. The space is reserved before the first byte is overwritten, so
    /// that on a full disk the old file stays as it was.
    static WriteResult write(const std::string& path, std::span<const std::uint8_t> bytes,
                             Access access = Access::Everyone);
    /// Like write(), but a reader finds the old file or the new one whatever happens.
    static bool replace(const std::string& path, std::span<const std::uint8_t> bytes, Access access = Access::Everyone);
    /// Adds to the end of the file without waiting for the disk.
    static bool append(const std::string& path, std::span<const std::uint8_t> bytes);

    /// Null returns to the real calls.
    static void setWriteCalls(FileWriteCalls* calls);
};

}  // namespace engine
