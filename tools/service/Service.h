#pragma once

#include <mutex>

#include "service/BackupStore.h"
#include "service/Pages.h"

namespace service {

/// Everything the game asks of a server: the backup protocol, the info files and the pages (docs/service.md).
/// It opens no socket and logs no secret. Safe on any thread.
class Service {
public:
    static constexpr std::size_t LargestBody = 1 << 20;

    /// The store is not touched until a request needs it, so that the pages never depend on it.
    Service(std::filesystem::path storeDirectory, std::filesystem::path pagesDirectory);

    /// Opens the store now; throws std::runtime_error when it cannot be used.
    void openStore();
    Response answer(const Request& request);

private:
    Response answerGet(const std::string& path, const Request& request);
    Response answerPost(const std::string& path, const Request& request);
    Response createUser();
    Response beginUpload(const Request& request);
    Response finishUpload(const std::string& ticket, const Request& request);
    Response beginDownload(const Request& request);
    Response sendImage(const std::string& ticket);
    /// Only while holding the mutex.
    BackupStore& store();

    const std::filesystem::path storeDirectory_;
    const Pages pages_;
    std::mutex mutex_;
    std::optional<BackupStore> store_;
};

}  // namespace service
