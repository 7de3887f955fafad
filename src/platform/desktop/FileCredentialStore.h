#pragma once

#include <filesystem>

#include "platform/CredentialStore.h"

namespace platform {

/// Credentials in a file of the data directory that only its owner can read, for desktops without a keyring.
class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(const std::filesystem::path& dataDirectory);

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& value) override;
    void remove(const std::string& name) override;

private:
    std::filesystem::path file_;
};

}  // namespace platform
