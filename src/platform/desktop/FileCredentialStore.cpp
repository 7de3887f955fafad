#include "platform/desktop/FileCredentialStore.h"

#include <cstdlib>
#include <fstream>

#include <picojson.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace platform {
namespace {

picojson::object load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    picojson::value root;
    const bool readable = stream && picojson::parse(root, stream).empty() && root.is<picojson::object>();
    return readable ? root.get<picojson::object>() : picojson::object();
}

/// mkstemp makes the file private from its first moment, and the rename never leaves half of it behind.
bool store(const std::filesystem::path& file, const picojson::object& entries) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string temporary = file.string() + ".XXXXXX";
    if (const int descriptor = ::mkstemp(temporary.data()); descriptor >= 0) {
        const std::string json = picojson::value(entries).serialize();
        const bool written =
            ::write(descriptor, json.data(), json.size()) == std::ssize(json) && ::fsync(descriptor) == 0;
        if (::close(descriptor) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0) {
            return true;
        }
        std::filesystem::remove(temporary, ignored);
    }
    engine::log::error("Cannot write {}", file.string());
    return false;
}

}  // namespace

FileCredentialStore::FileCredentialStore(const std::filesystem::path& dataDirectory)
    : file_(dataDirectory / "credentials.json") {}

std::optional<std::string> FileCredentialStore::read(const std::string& name) {
    const picojson::value value = load(file_)[name];
    return value.is<std::string>() ? std::optional(value.get<std::string>()) : std::nullopt;
}

bool FileCredentialStore::write(const std::string& name, const std::string& value) {
    picojson::object entries = load(file_);
    entries[name] = picojson::value(value);
    return store(file_, entries);
}

void FileCredentialStore::remove(const std::string& name) {
    if (picojson::object entries = load(file_); entries.erase(name) > 0) {
        store(file_, entries);
    }
}

}  // namespace platform
