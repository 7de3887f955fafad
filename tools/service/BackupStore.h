#pragma once

#include <chrono>

#include "service/Database.h"

namespace service {

/// The users and the one backup of each. An image goes in and out by a ticket, a secret that soon expires. Tokens,
/// tickets and passwords are kept only as hashes; the slow hashes of passwords are the caller's to make, away from
/// the store. For one thread at a time; a failure throws std::runtime_error.
class BackupStore {
public:
    static constexpr std::chrono::minutes TicketLife{10};
    /// Wrong passwords count for this long, against the user id and against the client that sent them.
    static constexpr std::chrono::minutes MistakeLife{15};
    static constexpr int MostMistakesPerUser = 5;
    static constexpr int MostMistakesPerClient = 20;

    /// What a small server can hold. An account without a backup takes a few hundred bytes.
    struct Quota {
        std::int64_t users = 10'000;
        std::int64_t bytes = std::int64_t{1} << 30;  ///< of all the images together
    };

    struct User {
        std::string id;
        std::string token;
    };

    enum class Storing { Done, UnknownTicket, Full };

    /// Makes the directory for its owner alone when it is missing, and leaves the mode of one that is there; refuses
    /// one that any user may write in. The directory, or a folder above it, may be reached through a symbolic link;
    /// the store's file, its journal, its WAL and its shared memory may not, and must be the process's user's own, as
    /// long as the store is open (see Database). The store's own files are for their owner alone from their making.
    /// Where it cannot reach, make, open or write in the directory or use its files, the error names which, by the
    /// path it was given, and why.
    explicit BackupStore(const std::filesystem::path& directory, Quota quota);

    /// Nothing when the quota's users are all there.
    std::optional<User> createUser();

    /// Nothing for an unknown token.
    std::optional<std::string> findUser(const std::string& token);
    /// Whether an image of that size fits in the quota in place of the user's backup.
    bool hasRoomFor(const std::string& userId, std::int64_t bytes);
    /// The ticket for the image that is to come with the password of this hash.
    std::string beginUpload(const std::string& userId, const std::string& passwordHash);
    /// Full, and nothing stored changes, when the image does not fit in the quota.
    Storing finishUpload(const std::string& ticket, std::string_view image);

    bool hasTooManyMistakes(const std::string& userId, const std::string& client);
    /// Nothing unless the user has a backup.
    std::optional<std::string> findPasswordHash(const std::string& userId);
    /// Counted before a password is checked, so that the guesses in progress count against the limits too.
    std::int64_t countMistake(const std::string& userId, const std::string& client);
    /// For a password that was found to fit `passwordHash`: forgives the mistake, and gives the ticket unless the
    /// backup and its password have been replaced since. Both or neither are kept.
    std::optional<std::string> beginDownload(const std::string& userId, const std::string& passwordHash,
                                             std::int64_t mistake);
    std::optional<std::string> readImage(const std::string& ticket);

private:
    void forgetExpired();

    Database database_;
    const Quota quota_;
};

}  // namespace service
