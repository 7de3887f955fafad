#pragma once

#include <optional>
#include <string>

namespace platform {

/// Keeps secret texts by name, out of reach of other users. Main thread only.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// False when the value was not stored.
    virtual bool write(const std::string& name, const std::string& value) = 0;
    virtual void remove(const std::string& name) = 0;
};

}  // namespace platform
