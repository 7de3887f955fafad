/*
 * Reads, replaces, stamps and digests files for the rest of the bake, reporting file failures
 * through return values instead of exceptions of its own.
 */
#include "bake/core/Disk.h"

#include <fstream>
#include <sstream>

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file gives an empty string, not nullopt.
    return std::move(bytes).str();
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The thread id keeps parallel writers of one path off each other's draft. The draft lies in
    // the same folder, so the rename stays on one file system.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a full disk shows up in the stream state before the rename.
    file.close();
    if (file) {
        std::filesystem::rename(draft, path, error);
    }
    const bool written = file && !error;
    if (!written) {
        std::filesystem::remove(draft, error);
    }
    return written;
}

std::string fileStamp(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return {};
    }
    return fmt::format("{}@{}.{}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::string digest(std::string_view bytes) {
    // GLib allocates the text, so g_free must release it.
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return text.get();
}

}  // namespace bake
