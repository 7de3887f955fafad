#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Keeps two copies of the game from saving into one data directory, and lets a later copy pass a link to the first.
/// The system drops the lock when the process ends in whatever way.
class HostLock {
public:
    /// Throws std::system_error when the directory cannot be made or opened.
    explicit HostLock(const std::filesystem::path& dataDirectory);
    HostLock(const HostLock&) = delete;
    ~HostLock();

    bool isHeldByAnotherCopy() const { return heldByAnother_; }

    /// Leaves a link for the copy that holds the lock.
    bool postLink(const std::string& url) const;
    /// The links left since the last call.
    std::vector<std::string> takeLinks() const;

private:
    std::filesystem::path inbox_;
    int directory_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace platform
