/*
 * Walks the content folder once, in the constructor, and keeps a stamp for each file in a sorted
 * map. Lists, existence and stamps are answered from that map, so a file added later stays unseen,
 * while read fetches the bytes from disk when called. The keys of documents_ are also fixed in the
 * constructor, so const calls find their slot without changing the map.
 */
#include "bake/core/Sources.h"

#include "bake/core/Disk.h"

namespace bake {

Sources::Sources(std::filesystem::path folder) : folder_(std::move(folder)) {
    // Joining an empty name adds the closing separator, so the cut leaves no leading slash: with
    // "content" the length is 8 and "content/text/a.yaml" becomes "text/a.yaml".
    const std::size_t prefixLength = (folder_ / "").native().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.')) {
            const std::string path = entry.path().native().substr(prefixLength);
            stamps_[path] = fileStamp(entry.path());
            documents_.try_emplace(path);
        }
    }
}

std::vector<std::string> Sources::list(std::string_view folder, std::string_view suffix) const {
    // The slash keeps "text" from matching "texture/a.yaml". An empty folder gives an empty
    // prefix, which matches all paths.
    const std::string prefix = fmt::format("{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    // Paths with the same prefix stand together in the sorted map, so the walk can stop at the
    // first mismatch.
    for (auto file = stamps_.lower_bound(prefix); file != stamps_.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(suffix)) {
            paths.push_back(file->first);
        }
    }
    return paths;
}

std::string Sources::read(const std::string& path) const {
    std::optional<std::string> bytes = exists(path) ? readFile(folder_ / path) : std::nullopt;
    if (!bytes) {
        throw Error(locate(path), "the file is missing or unreadable");
    }
    return std::move(*bytes);
}

Yaml Sources::readYaml(const std::string& path) const {
    if (!exists(path)) {
        throw Error(locate(path), "the file is missing");
    }
    return documents_.at(path).get([&] { return Yaml::parse(read(path), *locate(path).file); });
}

std::string Sources::stamp(const std::string& path) const {
    return exists(path) ? stamps_.at(path) : std::string();
}

std::string Sources::stampOfAll() const {
    std::string all;
    for (const auto& [path, stamp] : stamps_) {
        // The path is part of the digest, so a renamed file changes it too.
        all += path + ' ' + stamp + '\n';
    }
    return digest(all);
}

}  // namespace bake
