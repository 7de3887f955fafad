#pragma once

#include <chrono>

#include "service/Database.h"

namespace service {

/// The users and the one backup of each. An image goes in and out by a ticket, a secret that soon expires. Tokens,
/// tickets and passwords are kept only as hashes. For one thread at a time; a failure throws std::runtime_error.
class BackupStore {
public:
    static constexpr std::chrono::minutes TicketLife{10};
    /// Wrong passwords count for this long, against the user id and against the client that sent them.
    static constexpr std::chrono::minutes MistakeLife{15};
    static constexpr int MostMistakesPerUser = 5;
    static constexpr int MostMistakesPerClient = 20;

    struct User {
        std::string id;
        std::string token;
    };

    struct Upload {
        std::string ticket;
        std::string password;  ///< takes the place of the previous one once the image is in
    };

    /// Creates the directory, for its owner alone, when it is missing.
    explicit BackupStore(const std::filesystem::path& directory);

    User createUser();

    /// Nothing for an unknown token.
    std::optional<Upload> beginUpload(const std::string& token);
    /// False for a ticket that is unknown, used or expired.
    bool finishUpload(const std::string& ticket, std::string_view image);

    bool hasTooManyMistakes(const std::string& userId, const std::string& client);
    /// The ticket; nothing, and one more mistake, unless the user has a backup with this password.
    std::optional<std::string> beginDownload(const std::string& userId, const std::string& password,
                                             const std::string& client);
    std::optional<std::string> readImage(const std::string& ticket);

private:
    void forgetExpired();

    Database database_;
};

}  // namespace service
