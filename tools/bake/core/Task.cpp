/*
 * Passes a task's reads and writes on to the baker and notes them in record_. A read notes its
 * input before it touches the source, so even a read that throws leaves its dependency behind. The
 * mutex guards the record while several threads work for one task, and is not held during file
 * access.
 */
#include "bake/core/Task.h"

#include "bake/core/Baker.h"
#include "bake/core/Disk.h"

namespace bake {

std::vector<std::string> Task::list(const std::string& folder, std::string_view suffix) {
    dependOn("folder", folder);
    return baker_.sources().list(folder, suffix);
}

bool Task::exists(const std::string& path) {
    dependOn("file", path);
    return baker_.sources().exists(path);
}

std::string Task::read(const std::string& path) {
    dependOn("file", path);
    return baker_.sources().read(path);
}

Yaml Task::readYaml(const std::string& path) {
    dependOn("file", path);
    return baker_.sources().readYaml(path);
}

const Texts& Task::texts() {
    // The list notes the folder and the loop notes each file in it, so the record covers both the
    // set of files and their contents.
    for (const std::string& path : list("text", ".yaml")) {
        dependOn("file", path);
    }
    return baker_.texts();
}

const LocalizedText& Task::text(const Yaml& key) {
    // Only this key becomes an input, not the files of all texts as in texts().
    dependOn("text", key.string());
    const auto found = baker_.texts().find(key.string());
    if (found == baker_.texts().end()) {
        key.fail("no file in content/text has the text '{}'", key.string());
    }
    return found->second;
}

void Task::dependOn(const std::string& kind, const std::string& name) {
    // Computed before the lock is taken, so that other threads need not wait for it. Noting the
    // same input again replaces its stamp.
    std::string stamp = baker_.stampOf({kind, name});
    const std::scoped_lock lock(mutex_);
    record_.inputs[{kind, name}] = std::move(stamp);
}

void Task::write(const std::string& assetPath, std::string_view bytes) {
    // A leading slash would make the join below drop the asset folder. Two dots are refused
    // anywhere, so "a..b.bin" fails as well.
    if (assetPath.starts_with('/') || assetPath.find("..") != std::string::npos) {
        throw Error(Location(assetPath), "an asset's path must stay inside the asset folder");
    }
    // The insertion is also the test: a path already defined in this task throws before the file
    // is touched.
    if (const std::scoped_lock lock(mutex_); !record_.definitions.insert({Journal::Asset, assetPath}).second) {
        throw Error(Location(assetPath), "the asset is baked twice");
    }
    const std::filesystem::path path = baker_.assetFolder() / assetPath;
    // A file that cannot be read gives an empty optional, which differs from any bytes, so it is
    // written even when the bytes are empty.
    if (readFile(path) != bytes && !writeFile(path, bytes)) {
        throw Error(Location(path.string()), "the file cannot be written");
    }
}

void Task::define(const std::string& kind, const std::string& name) {
    const std::scoped_lock lock(mutex_);
    record_.definitions.insert({kind, name});
}

void Task::refer(const std::string& kind, const std::string& name, const Location& where) {
    const std::scoped_lock lock(mutex_);
    // Keeps the place of the first reference when a name is referred to again.
    record_.references.try_emplace({kind, name}, where.toString());
}

const Cache& Task::cache() const {
    return baker_.cache();
}

}  // namespace bake
