#include "service/BackupStore.h"

#include "engine/base/Clock.h"
#include "service/Secrets.h"

namespace service {
namespace {

namespace fs = std::filesystem;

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

fs::path prepareFileIn(const fs::path& directory) {
    if (fs::create_directories(directory)) {
        fs::permissions(directory, fs::perms::owner_all);
    }
    return directory / "backups.sqlite";
}

}  // namespace

BackupStore::BackupStore(const fs::path& directory) : database_(prepareFileIn(directory)) {
    database_.transact([&] {
        for (const char* table : Tables) {
            database_.run(table);
        }
    });
}

BackupStore::User BackupStore::createUser() {
    User user{.token = secrets::newToken()};
    database_.transact([&] {
        do {
            user.id = secrets::newUserId();
        } while (database_.run("SELECT id FROM users WHERE id = ?", {user.id}));
        database_.run("INSERT INTO users VALUES (?, ?)", {user.id, secrets::hashToken(user.token)});
    });
    return user;
}

std::optional<BackupStore::Upload> BackupStore::beginUpload(const std::string& token) {
    const auto userId = database_.run("SELECT id FROM users WHERE token_hash = ?", {secrets::hashToken(token)});
    if (!userId) {
        return std::nullopt;
    }
    const Upload upload{secrets::newToken(), secrets::newPassword()};
    database_.run(
        "REPLACE INTO uploads VALUES (?, ?, ?, ?)",
        {*userId, secrets::hashToken(upload.ticket), secrets::hashPassword(upload.password), timeIn(TicketLife)});
    return upload;
}

bool BackupStore::finishUpload(const std::string& ticket, std::string_view image) {
    std::optional<std::string> userId;
    database_.transact([&] {
        forgetExpired();
        userId = database_.run("SELECT user_id FROM uploads WHERE ticket_hash = ?", {secrets::hashToken(ticket)});
        if (userId) {
            database_.run("REPLACE INTO backups SELECT user_id, password_hash, ? FROM uploads WHERE user_id = ?",
                          {image, *userId});
            database_.run("DELETE FROM uploads WHERE user_id = ?", {*userId});
            // Those tickets were earned with the previous password.
            database_.run("DELETE FROM downloads WHERE user_id = ?", {*userId});
        }
    });
    return userId.has_value();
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

std::optional<std::string> BackupStore::beginDownload(const std::string& userId, const std::string& password,
                                                      const std::string& client) {
    const auto hash = database_.run("SELECT password_hash FROM backups WHERE user_id = ?", {userId});
    if (!hash || !secrets::isPasswordOf(*hash, password)) {
        database_.run("INSERT INTO mistakes VALUES (?, ?, ?)", {userId, client, timeIn(MistakeLife)});
        return std::nullopt;
    }
    const std::string ticket = secrets::newToken();
    database_.run("INSERT INTO downloads VALUES (?, ?, ?)", {secrets::hashToken(ticket), userId, timeIn(TicketLife)});
    return ticket;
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
