/*
 * Looks up a result by a digest of its inputs and does the work only when nothing usable is
 * stored.
 */
#include "bake/core/Cache.h"

#include "bake/core/Disk.h"

namespace bake {

std::filesystem::path Cache::defaultFolder() {
    // A variable that is set but empty counts as unset. With neither variable the path is empty,
    // which turns caching off.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return std::filesystem::path(cache) / "funglings-bake";
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".cache/funglings-bake" : std::filesystem::path();
}

std::string Cache::get(std::initializer_list<std::string_view> inputs, const std::function<std::string()>& work) const {
    if (folder_.empty()) {
        return work();
    }
    std::string digests;
    for (const std::string_view input : inputs) {
        // Digests have a fixed length, so moving a character from one input to the next changes
        // the key.
        digests += digest(input);
    }
    const std::string key = digest(digests);
    const std::filesystem::path path = folder_ / key.substr(0, 2) / key;
    // An empty file is what a power cut leaves behind.
    if (std::optional<std::string> kept = readFile(path); kept && !kept->empty()) {
        return std::move(*kept);
    }
    std::string result = work();
    writeFile(path, result);
    return result;
}

}  // namespace bake
