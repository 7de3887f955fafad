#pragma once

#include "platform/desktop/FileCredentialStore.h"

namespace platform {

/// Credentials in the desktop's keyring, kept apart for each data directory. What the keyring does not take goes to a
/// private file, and moves to the keyring when it is next written there.
class KeyringCredentialStore final : public CredentialStore {
public:
    explicit KeyringCredentialStore(const std::filesystem::path& dataDirectory);

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& value) override;
    void remove(const std::string& name) override;

private:
    std::string directory_;
    FileCredentialStore fallback_;
};

}  // namespace platform
