/*
 * Keeps a map of strings in memory and mirrors it to one JSON file. Public calls take the mutex
 * and then go through values(), which loads the file when the writable directory has changed.
 * Changes reach the disk only with flush().
 */
#include "engine/io/KeyValueStore.h"

#include <picojson.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::map<std::string, std::string> readValues(const std::string& path) {
    std::map<std::string, std::string> values;
    const auto bytes = Files::read(path);
    if (!bytes) {
        return values;
    }
    picojson::value root;
    if (!picojson::parse(root, std::string(asText(*bytes))).empty() || !root.is<picojson::object>()) {
        log::warning("{} is damaged and is ignored", path);
        return values;
    }
    for (const auto& [key, value] : root.get<picojson::object>()) {
        // Values that are not strings are turned into text, so a JSON true reads as "true".
        values[key] = value.to_str();
    }
    return values;
}

}  // namespace

KeyValueStore& KeyValueStore::getInstance() {
    // Never destroyed: a worker thread may still read it while the process exits.
    static auto* const instance = new KeyValueStore;
    return *instance;
}

std::map<std::string, std::string>& KeyValueStore::values() {
    // The caller must hold mutex_. A new directory replaces the whole map, including changes that
    // were not flushed.
    if (const std::string path = Files::getWritablePath() + "values.json"; path != path_) {
        path_ = path;
        values_ = readValues(path);
    }
    return values_;
}

std::string KeyValueStore::getString(const std::string& key) {
    std::scoped_lock lock(mutex_);
    const auto found = values().find(key);
    return found == values_.end() ? "" : found->second;
}

void KeyValueStore::setString(const std::string& key, std::string value) {
    std::scoped_lock lock(mutex_);
    values()[key] = std::move(value);
}

void KeyValueStore::remove(const std::string& key) {
    std::scoped_lock lock(mutex_);
    values().erase(key);
}

bool KeyValueStore::flush() {
    std::scoped_lock lock(mutex_);
    picojson::object root;
    // values() also brings path_ up to date, so it has to run before path_ is used below.
    for (const auto& [key, value] : values()) {
        root.emplace(key, value);
    }
    return Files::replace(path_, asBytes(picojson::value(root).serialize(true)));
}

}  // namespace engine
