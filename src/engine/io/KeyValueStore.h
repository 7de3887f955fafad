#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

/// A few named values, kept as one JSON file in the writable directory. An absent key reads as empty or false.
/// Safe on any thread.
class KeyValueStore {
public:
    static KeyValueStore& getInstance();

    std::string getString(const std::string& key);
    void setString(const std::string& key, std::string value);
    bool getBool(const std::string& key) { return getString(key) == "true"; }
    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
    void remove(const std::string& key);

    /// Replaces the file atomically; false when it could not be written.
    bool flush();

private:
    /// The values of the current writable directory, read on first use.
    std::map<std::string, std::string>& values();

    std::mutex mutex_;
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
