#pragma once

#include <atomic>
#include <mutex>
#include <semaphore>

#include "service/BackupStore.h"
#include "service/ClientLimits.h"
#include "service/Pages.h"

namespace service {

/// Everything the game asks of a server: the backup protocol, the info files and the pages (docs/service.md).
/// It opens no socket and logs no secret. Safe on any thread: the slow hashes of passwords run beside each other and
/// away from the store, so that they hold up no other request.
class Service {
public:
    static constexpr std::size_t LargestBody = 1 << 20;
    /// Each takes 64 MiB for about a tenth of a second.
    static constexpr int HashesAtOnce = 2;
    /// Running or waiting for a slot. A server keeps more threads than this, so that some are always free for the
    /// requests that need no hash.
    static constexpr int MostHashesQueued = 8;

    /// The defaults are for a small public server.
    struct Options {
        BackupStore::Quota quota;
        /// Nothing for a service that answers only its own player.
        std::optional<ClientLimits::Allowances> clientLimits = ClientLimits::Allowances{};
    };
    /// For the service inside the game, whose one player needs no limits.
    static Options forOnePlayer();

    /// The store is not touched until a request needs it, so that the pages never depend on it.
    Service(std::filesystem::path storeDirectory, std::filesystem::path pagesDirectory);
    Service(std::filesystem::path storeDirectory, std::filesystem::path pagesDirectory, Options options);

    /// Opens the store now; throws std::runtime_error when it cannot be used.
    void openStore();
    Response answer(const Request& request);

    /// What a hash waits for, for a test that takes them all.
    std::counting_semaphore<HashesAtOnce>& hashingSlots() { return hashingSlots_; }

private:
    Response answerGet(const std::string& path, const Request& request);
    Response answerPost(const std::string& path, const Request& request);
    Response createUser(const Request& request);
    Response beginUpload(const Request& request);
    Response finishUpload(const std::string& ticket, const Request& request);
    Response beginDownload(const Request& request);
    Response sendImage(const std::string& ticket);
    /// A request's place in the queue of hashes, from before it asks the store until its hash is done.
    class HashTurn {
    public:
        explicit HashTurn(std::atomic<int>& queued) : queued_(queued), place_(++queued) {}
        HashTurn(const HashTurn&) = delete;
        HashTurn& operator=(const HashTurn&) = delete;
        ~HashTurn() { --queued_; }

        /// 1 for the first in the queue.
        int place() const { return place_; }

        std::optional<ClientLimits::Hashing> client;

    private:
        std::atomic<int>& queued_;
        const int place_;
    };
    /// The refusal when the queue is full, or the client has asked for too many hashes or has one in progress; else
    /// `turn` is its own.
    std::optional<Response> refuseHashing(const std::string& client, std::optional<HashTurn>& turn);
    template <typename Hash>
    auto hashInSlot(const Hash& hash);
    /// Only while holding the mutex.
    BackupStore& store();

    const std::filesystem::path storeDirectory_;
    const Pages pages_;
    const BackupStore::Quota quota_;
    std::optional<ClientLimits> clientLimits_;
    std::counting_semaphore<HashesAtOnce> hashingSlots_{HashesAtOnce};
    std::atomic<int> hashesQueued_ = 0;
    std::mutex mutex_;  ///< guards the store
    std::optional<BackupStore> store_;
};

}  // namespace service
