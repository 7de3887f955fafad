/*
 * Keeps credentials as the string members of one JSON object. Nothing is cached: each call reads
 * the file afresh, and a change rewrites it whole.
 */
#include "platform/desktop/FileCredentialStore.h"

#include <cstdlib>
#include <fstream>

#include <picojson.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace platform {
namespace {

// A file that is missing, malformed or not an object counts as empty, so a first write needs no
// special case.
picojson::object load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    picojson::value root;
    const bool readable = stream && picojson::parse(root, stream).empty() && root.is<picojson::object>();
    return readable ? root.get<picojson::object>() : picojson::object();
}

bool store(const std::filesystem::path& file, const picojson::object& entries) {
    const std::string json = picojson::value(entries).serialize();
    const bool stored = engine::Files::replace(file, engine::asBytes(json), engine::Files::Access::OwnerOnly);
    if (!stored) {
        engine::log::error("Cannot write {}", file.string());
    }
    return stored;
}

}  // namespace

// Made absolute at once, so that a later change of working directory does not move the file.
FileCredentialStore::FileCredentialStore(const std::filesystem::path& dataDirectory)
    : file_(std::filesystem::absolute(dataDirectory) / "credentials.json") {}

std::optional<std::string> FileCredentialStore::read(const std::string& name) {
    // A missing name gives a null value, which is not a string and so reads as nullopt.
    const picojson::value value = load(file_)[name];
    return value.is<std::string>() ? std::optional(value.get<std::string>()) : std::nullopt;
}

bool FileCredentialStore::write(const std::string& name, const std::string& value) {
    picojson::object entries = load(file_);
    entries[name] = picojson::value(value);
    return store(file_, entries);
}

void FileCredentialStore::remove(const std::string& name) {
    // The file is rewritten only if the name was there.
    if (picojson::object entries = load(file_); entries.erase(name) > 0) {
        store(file_, entries);
    }
}

}  // namespace platform
