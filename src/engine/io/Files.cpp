/*
 * Reads whole files or their beginnings, and writes files through POSIX calls that tell whether
 * the bytes reached the disk. The writing functions meet in writeFile(), which opens the file and
 * then overwrites or appends; write() and replace() also sync the directory when a name in it is
 * new or has changed. Opens, writes, syncs and renames go through the shared pointer `calls`,
 * which setWriteCalls() swaps. Errors travel in errno as far as failure(), which logs them.
 */
#include "engine/io/Files.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::atomic<std::size_t> readCount = 0;

FileWriteCalls realCalls;
FileWriteCalls* calls = &realCalls;

std::string asDirectory(const fs::path& path) {
    std::error_code ignored;
    // Appending an empty part gives the path its final separator, which fullPath() relies on when
    // it joins strings. "/data/x/../y" becomes "/data/y/"; the ".." is resolved in the text alone,
    // without following links.
    return (fs::absolute(path, ignored) / "").lexically_normal();
}

std::string& assetDirectory() {
    static std::string directory = [] {
        std::error_code ignored;
        // A program at /opt/game/bin/app gets /opt/game/assets/.
        return asDirectory(fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets");
    }();
    return directory;
}

std::string& writableDirectory() {
    // Until a host names the directory, nothing can be written by accident.
    static std::string directory = "/nonexistent/";
    return directory;
}

bool writeAll(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write that returns 0 leaves errno alone, so an old EINTR would otherwise keep the loop
        // going for ever.
        errno = 0;
        const long written = calls->write(file, bytes);
        if (written > 0) {
            // One call may take only part of the bytes; the rest goes into the next round.
            bytes = bytes.subspan(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool syncDirectoryOf(const std::string& path) {
    const int directory = calls->open(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (directory < 0) {
        return false;
    }
    // Some file systems cannot sync a directory, and need not.
    errno = 0;
    // Both the 0 and the EINVAL count as success, so errno is cleared first.
    const bool synced = calls->sync(directory) == 0 || errno == EINVAL;
    calls->close(directory);
    return synced;
}

Files::WriteResult failure(Files::WriteResult result, const std::string& path) {
    // Reads errno, so it has to run before any other call can change it.
    log::warning("Cannot write {}: {}", path, std::strerror(errno));
    return result;
}

/// A file system that cannot reserve space finds out that it is full while the file is written.
bool reserve(int file, std::size_t size) {
    errno = 0;
    return calls->allocate(file, static_cast<long>(size)) == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
}

/// Writes over the old bytes, which are cut only once the new ones are there.
bool overwrite(int file, std::span<const std::uint8_t> bytes) {
    // The order matters, and the first failure ends the chain. When 4 bytes replace 10, the
    // reservation leaves the length at 10, the write covers the first 4, and the truncation cuts
    // the rest.
    return reserve(file, bytes.size()) && writeAll(file, bytes) &&
           calls->truncate(file, static_cast<long>(bytes.size())) == 0 && calls->sync(file) == 0;
}

Files::WriteResult writeFile(const std::string& path, std::span<const std::uint8_t> bytes, int flags, int mode) {
    using enum Files::WriteResult;
    // There is no O_TRUNC here, because opening would then empty the old file before the space for
    // the new one is reserved.
    const int file = calls->open(path, O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode);
    if (file < 0) {
        return failure(OpenFailed, path);
    }
    if (!((flags & O_APPEND) ? writeAll(file, bytes) : overwrite(file, bytes))) {
        // Logged before the close, which could replace the errno of the failed write.
        failure(WriteFailed, path);
        calls->close(file);
        return WriteFailed;
    }
    // Some file systems report a failed write only on closing, so this result counts too.
    return calls->close(file) == 0 ? Ok : failure(CloseFailed, path);
}

int modeOf(Files::Access access) {
    // The umask narrows these bits, and they apply only when open() creates the file; an existing
    // one keeps its permissions.
    return access == Files::Access::OwnerOnly ? 0600 : 0666;
}

}  // namespace

int FileWriteCalls::open(const std::string& path, int flags, int mode) {
    return ::open(path.c_str(), flags, mode);
}

long FileWriteCalls::write(int file, std::span<const std::uint8_t> bytes) {
    return ::write(file, bytes.data(), bytes.size());
}

int FileWriteCalls::sync(int file) {
    return ::fsync(file);
}

int FileWriteCalls::allocate(int file, long bytes) {
    // fallocate() rejects a length of zero, so an empty file counts as reserved without a call.
    return bytes == 0 ? 0 : ::fallocate(file, 0, 0, bytes);
}

int FileWriteCalls::truncate(int file, long bytes) {
    return ::ftruncate(file, bytes);
}

int FileWriteCalls::close(int file) {
    return ::close(file);
}

int FileWriteCalls::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

void Files::setAssetDirectory(const std::string& directory) {
    assetDirectory() = asDirectory(directory);
}

const std::string& Files::getAssetDirectory() {
    return assetDirectory();
}

void Files::setWritableDirectory(const std::string& directory) {
    // The new path holds even if the directory cannot be created; later writes there then fail on
    // opening.
    writableDirectory() = asDirectory(directory);
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        log::warning("Cannot create {}: {}", directory, error.message());
    }
}

const std::string& Files::getWritablePath() {
    return writableDirectory();
}

std::string Files::fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : assetDirectory() + std::string(path);
}

bool Files::exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(path), ignored);
}

std::size_t Files::getReadCount() {
    return readCount;
}

std::optional<Bytes> Files::read(std::string_view path, std::size_t limit) {
    // Counts attempts, so a missing file adds one as well.
    ++readCount;
    const std::string full = fullPath(path);
    std::error_code error;
    const std::size_t size = fs::file_size(full, error);
    if (error) {
        return std::nullopt;
    }
    // A file of 1000 bytes with a limit of 16 gives a buffer of 16.
    Bytes bytes(std::min(size, limit));
    std::ifstream file(full, std::ios::binary);
    // Also fails when the file has become shorter since its size was taken, so a partly filled
    // buffer is never returned.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

Files::WriteResult Files::write(const std::string& path, std::span<const std::uint8_t> bytes, Access access) {
    // Has to be asked before writeFile(), which creates the file.
    const bool isNew = !exists(path);
    WriteResult result = writeFile(path, bytes, 0, modeOf(access));
    if (result == WriteResult::Ok && isNew && !syncDirectoryOf(path)) {
        result = failure(WriteResult::WriteFailed, path);
    }
    // A new file left behind would pass for an old one at the next attempt, whose name would then not be synced.
    if (result != WriteResult::Ok && isNew) {
        ::unlink(path.c_str());
    }
    return result;
}

bool Files::replace(const std::string& path, std::span<const std::uint8_t> bytes, Access access) {
    // The draft lies in the same directory, since rename() cannot cross file systems.
    const std::string draft = path + ".new";
    // A draft left by an earlier attempt would keep its permissions.
    ::unlink(draft.c_str());
    // writeFile() has synced the draft by the time it is renamed, so the final name does not come
    // to point at bytes that are not on the disk yet.
    if (writeFile(draft, bytes, 0, modeOf(access)) != WriteResult::Ok || calls->rename(draft, path) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // False here means that the new file is already in place, but that its name may not outlast a
    // power cut.
    return syncDirectoryOf(path);
}

bool Files::append(const std::string& path, std::span<const std::uint8_t> bytes) {
    return writeFile(path, bytes, O_APPEND, modeOf(Access::Everyone)) == WriteResult::Ok;
}

void Files::setWriteCalls(FileWriteCalls* replacement) {
    // The replacement is not owned and must outlive its use here.
    calls = replacement ? replacement : &realCalls;
}

}  // namespace engine
