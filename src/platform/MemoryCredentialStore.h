/*
 * Holds credentials in a plain map, where writing a name again replaces its value and removing an
 * unknown name does nothing.
 */
#pragma once

#include <map>

#include "platform/CredentialStore.h"

namespace platform {

/// Credentials that last until the process ends.
class MemoryCredentialStore final : public CredentialStore {
public:
    // A stored empty text comes back as a text; only an unknown name gives nothing.
    std::optional<std::string> read(const std::string& name) override {
        const auto found = entries_.find(name);
        return found == entries_.end() ? std::nullopt : std::optional(found->second);
    }

    bool write(const std::string& name, const std::string& value) override {
        entries_[name] = value;
        return true;
    }

    void remove(const std::string& name) override { entries_.erase(name); }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace platform
