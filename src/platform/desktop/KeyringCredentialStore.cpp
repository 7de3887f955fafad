/*
 * Stores credentials with libsecret and falls back to a private file. The data directory's address
 * and the credential's name together identify an entry, so storing, looking up and clearing must
 * pass the same pair. Calls wait for the keyring to answer.
 */
#include "platform/desktop/KeyringCredentialStore.h"

#include <fmt/format.h>
#include <libsecret/secret.h>

namespace platform {
namespace {

// Entries are matched by this schema's name as well as the attributes, so renaming either would
// leave stored credentials unfound.
const SecretSchema Schema = {"org.funglings.Credential",
                             SECRET_SCHEMA_NONE,
                             {{"directory", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// One spelling for each directory, in the valid UTF-8 that the keyring insists on.
std::string addressOf(const std::filesystem::path& directory) {
    std::error_code ignored;
    // The empty last component makes "/data" and "/data/" one address. If resolving fails the path
    // is empty and has no URI, so the directory is used as it was given.
    const auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(directory), ignored) / "";
    const g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    return uri ? uri : directory.string();
}

}  // namespace

KeyringCredentialStore::KeyringCredentialStore(const std::filesystem::path& dataDirectory)
    : directory_(addressOf(dataDirectory)), fallback_(dataDirectory) {}

std::optional<std::string> KeyringCredentialStore::read(const std::string& name) {
    // A value in the file is newer than any in the keyring, since a write that reaches the keyring removes it.
    std::optional<std::string> value = fallback_.read(name);
    if (value) {
        return value;
    }
    if (char* secret = secret_password_lookup_sync(&Schema, nullptr, nullptr, "directory", directory_.c_str(), "name",
                                                   name.c_str(), nullptr)) {
        // The string belongs to the caller, so it is copied before it is freed.
        value = secret;
        secret_password_free(secret);
    }
    return value;
}

bool KeyringCredentialStore::write(const std::string& name, const std::string& value) {
    const std::string label = fmt::format("Funglings: {}", name);
    if (!secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, nullptr,
                                    "directory", directory_.c_str(), "name", name.c_str(), nullptr)) {
        return fallback_.write(name, value);
    }
    // A value left in the file would hide the one just stored.
    fallback_.remove(name);
    return true;
}

void KeyringCredentialStore::remove(const std::string& name) {
    // Both places are cleared, or a value left in one would turn up in the next read.
    secret_password_clear_sync(&Schema, nullptr, nullptr, "directory", directory_.c_str(), "name", name.c_str(),
                               nullptr);
    fallback_.remove(name);
}

}  // namespace platform
