#include "service/BackupStore.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "service/Secrets.h"

namespace service {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "backups.sqlite";

// Times are seconds since 1970.
constexpr const char* Tables[] = {
    "CREATE TABLE IF NOT EXISTS users (id PRIMARY KEY, token_hash NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS backups (user_id PRIMARY KEY, password_hash NOT NULL, image NOT NULL)",
    "CREATE TABLE IF NOT EXISTS uploads (user_id PRIMARY KEY, ticket_hash UNIQUE, password_hash, expires)",
    "CREATE TABLE IF NOT EXISTS downloads (ticket_hash PRIMARY KEY, user_id, expires)",
    "CREATE TABLE IF NOT EXISTS mistakes (user_id, client, expires)",
};

std::int64_t timeIn(std::chrono::seconds delay) {
    return std::chrono::floor<std::chrono::seconds>(engine::Clock::now() + delay).time_since_epoch().count();
}

/// The store folder, made for its owner alone when it is missing, as the path that reaches it through no link: SQLite,
/// which follows none, refuses a path with one anywhere in it, even where the operator linked a folder above the store.
fs::path resolveFolder(const fs::path& directory) {
    std::error_code error;
    // A folder that was there keeps its mode, since its operator may share it with the service's group.
    if (fs::create_directories(directory, error)) {
        fs::permissions(directory, fs::perms::owner_all, error);
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot make the store folder {}: {}", directory.string(), error.message()));
    }
    fs::path real = fs::canonical(directory, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot open the store folder {}: {}", directory.string(), error.message()));
    }
    // Otherwise SQLite's own complaint names neither the folder nor the cause.
    if (faccessat(AT_FDCWD, real.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        throw std::runtime_error(
            fmt::format("cannot write in the store folder {}: {}", directory.string(), std::strerror(errno)));
    }
    return real;
}

/// The store's file in that folder, for SQLite to open. Errors name the file as the operator named its folder.
fs::path prepareFileIn(const fs::path& directory) {
    const fs::path file = resolveFolder(directory) / FileName;
    // Made for its owner alone whatever the umask, since another user who opened it for an instant could read it
    // through that handle ever after; SQLite, which then only opens it, gives its journals the mode of this file. A
    // link is not followed, lest a file be made or changed elsewhere.
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == EEXIST) {
        descriptor = open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    }
    // A file that was there loses what others may do with it, unless it is another user's, whose mode only that user
    // may change.
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 ||
        (status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
         fchmod(descriptor, status.st_mode & S_IRWXU) != 0)) {
        const int error = errno;
        if (descriptor >= 0) {
            close(descriptor);
        }
        throw std::runtime_error(fmt::format("cannot write the store file {}: {}", (directory / FileName).string(),
                                             error == ELOOP ? "it is a symbolic link" : std::strerror(error)));
    }
    close(descriptor);
    return file;
}

}  // namespace

BackupStore::BackupStore(const fs::path& directory, Quota quota) : database_(prepareFileIn(directory)), quota_(quota) {
    database_.transact([&] {
        for (const char* table : Tables) {
            database_.run(table);
        }
    });
}

std::optional<BackupStore::User> BackupStore::createUser() {
    User user{.token = secrets::newToken()};
    bool isFull = false;
    database_.transact([&] {
        isFull = database_.run("SELECT 1 WHERE (SELECT count(*) FROM users) >= ?", {quota_.users}).has_value();
        if (isFull) {
            return;
        }
        do {
            user.id = secrets::newUserId();
        } while (database_.run("SELECT id FROM users WHERE id = ?", {user.id}));
        database_.run("INSERT INTO users VALUES (?, ?)", {user.id, secrets::hashToken(user.token)});
    });
    return isFull ? std::nullopt : std::optional(user);
}

std::optional<std::string> BackupStore::findUser(const std::string& token) {
    return database_.run("SELECT id FROM users WHERE token_hash = ?", {secrets::hashToken(token)});
}

bool BackupStore::hasRoomFor(const std::string& userId, std::int64_t bytes) {
    return database_
        .run("SELECT 1 WHERE (SELECT coalesce(sum(length(image)), 0) FROM backups WHERE user_id != ?) + ? <= ?",
             {userId, bytes, quota_.bytes})
        .has_value();
}

std::string BackupStore::beginUpload(const std::string& userId, const std::string& passwordHash) {
    const std::string ticket = secrets::newToken();
    database_.run("REPLACE INTO uploads VALUES (?, ?, ?, ?)",
                  {userId, secrets::hashToken(ticket), passwordHash, timeIn(TicketLife)});
    return ticket;
}

BackupStore::Storing BackupStore::finishUpload(const std::string& ticket, std::string_view image) {
    Storing outcome = Storing::UnknownTicket;
    database_.transact([&] {
        forgetExpired();
        const auto userId =
            database_.run("SELECT user_id FROM uploads WHERE ticket_hash = ?", {secrets::hashToken(ticket)});
        if (!userId) {
            return;
        }
        if (!hasRoomFor(*userId, static_cast<std::int64_t>(image.size()))) {
            outcome = Storing::Full;
            return;
        }
        database_.run("REPLACE INTO backups SELECT user_id, password_hash, ? FROM uploads WHERE user_id = ?",
                      {image, *userId});
        database_.run("DELETE FROM uploads WHERE user_id = ?", {*userId});
        // Those tickets were earned with the previous password.
        database_.run("DELETE FROM downloads WHERE user_id = ?", {*userId});
        outcome = Storing::Done;
    });
    return outcome;
}

bool BackupStore::hasTooManyMistakes(const std::string& userId, const std::string& client) {
    forgetExpired();
    return database_
        .run(
            "SELECT 1 WHERE (SELECT count(*) FROM mistakes WHERE user_id = ?) >= ?"
            " OR (SELECT count(*) FROM mistakes WHERE client = ?) >= ?",
            {userId, MostMistakesPerUser, client, MostMistakesPerClient})
        .has_value();
}

std::optional<std::string> BackupStore::findPasswordHash(const std::string& userId) {
    return database_.run("SELECT password_hash FROM backups WHERE user_id = ?", {userId});
}

std::int64_t BackupStore::countMistake(const std::string& userId, const std::string& client) {
    database_.run("INSERT INTO mistakes VALUES (?, ?, ?)", {userId, client, timeIn(MistakeLife)});
    return std::stoll(*database_.run("SELECT last_insert_rowid()"));
}

std::optional<std::string> BackupStore::beginDownload(const std::string& userId, const std::string& passwordHash,
                                                      std::int64_t mistake) {
    database_.run("DELETE FROM mistakes WHERE rowid = ?", {mistake});
    const std::string ticket = secrets::newToken();
    database_.run("INSERT INTO downloads SELECT ?, user_id, ? FROM backups WHERE user_id = ? AND password_hash = ?",
                  {secrets::hashToken(ticket), timeIn(TicketLife), userId, passwordHash});
    return database_.run("SELECT changes()") == "1" ? std::optional(ticket) : std::nullopt;
}

std::optional<std::string> BackupStore::readImage(const std::string& ticket) {
    forgetExpired();
    return database_.run("SELECT image FROM backups JOIN downloads USING (user_id) WHERE ticket_hash = ?",
                         {secrets::hashToken(ticket)});
}

void BackupStore::forgetExpired() {
    for (const char* sql : {"DELETE FROM uploads WHERE expires <= ?", "DELETE FROM downloads WHERE expires <= ?",
                            "DELETE FROM mistakes WHERE expires <= ?"}) {
        database_.run(sql, {timeIn({})});
    }
}

}  // namespace service
