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

std::runtime_error failure(std::string_view what, const fs::path& path, std::string_view cause) {
    return std::runtime_error(fmt::format("cannot {} {}: {}", what, path.string(), cause));
}

/// The symbolic links that a walk through a path followed, and the first place that it found missing.
struct LinkChain {
    /// Each link with its target, as a path from where the walk began: a relative target is relative to the link's
    /// folder.
    std::vector<std::pair<fs::path, fs::path>> links;
    fs::path missing;
};

/// Walks `path` from `reached`, a place with no link in it, part by part as the system does, and gives the place it
/// comes to; nothing where a place is missing, a link cannot be read or there are too many.
std::optional<fs::path> follow(const fs::path& path, fs::path reached, LinkChain& chain) {
    // As many links as the system follows in one path.
    constexpr std::size_t MostLinks = 40;
    for (const fs::path& part : path) {
        if (part.has_root_directory()) {
            reached = part;
        } else if (part == "..") {
            // With no link in it, the folder above is the one that its spelling names.
            reached = reached.empty() || reached.filename() == ".." ? reached / part : reached.parent_path();
        } else if (!part.empty() && part != ".") {
            const fs::path next = reached / part;
            std::error_code error;
            const fs::file_status status = fs::symlink_status(next, error);
            if (status.type() == fs::file_type::not_found) {
                chain.missing = next;
                return std::nullopt;
            }
            if (!fs::is_symlink(status)) {
                reached = next;
                continue;
            }
            const fs::path target = fs::read_symlink(next, error);
            if (error || chain.links.size() == MostLinks) {
                return std::nullopt;
            }
            chain.links.emplace_back(next, reached / target);
            const auto through = follow(target, reached, chain);
            if (!through) {
                return std::nullopt;
            }
            reached = *through;
        }
    }
    return reached;
}

/// Where making `folder` failed on a link to a missing place, in it or above it, says which link and, through any
/// further links, which place is missing.
std::optional<std::string> danglingLinkIn(const fs::path& folder) {
    LinkChain chain;
    if (follow(folder, {}, chain) || chain.links.empty() || chain.missing.empty()) {
        return std::nullopt;
    }
    std::string said;
    for (const fs::path* previous = nullptr; const auto& [link, target] : chain.links) {
        if (!previous) {
            said = fmt::format("{} a symbolic link to {}", link == folder ? "it is" : link.string() + " is",
                               target.string());
        } else if (link == *previous) {
            said += fmt::format(", a link to {}", target.string());
        } else {
            said += fmt::format(", and {} a link to {}", link.string(), target.string());
        }
        previous = &target;
    }
    return said + (chain.missing == chain.links.back().second ? ", which is missing"
                                                              : fmt::format("; {} is missing", chain.missing.string()));
}

/// There another user could put any of the store's files first, or delete or rename its own, sticky bit or not.
/// `folder` is the one that `directory` resolves to, which the advice names, so that it works when typed.
void refuseWhereAnyUserMayWrite(const fs::path& folder, const fs::path& directory) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        throw failure("open the store folder", directory, std::strerror(errno));
    }
    if ((status.st_mode & S_IWOTH) == 0) {
        return;
    }
    // Only a folder of the service's own, which others were not meant to share, is made right by taking their right
    // away; /tmp and the like are for all, and a folder of another user's may be shared on purpose.
    const bool isToNarrow = status.st_uid == geteuid() && (status.st_mode & S_ISVTX) == 0;
    const std::string advice = isToNarrow
                                   ? fmt::format("run chmod o-w {}", folder.string())
                                   : fmt::format(
                                         "use a folder of the service's own, as made by install -d -m 0700 -o {} "
                                         "/var/lib/funglings (-m 2770 -g GROUP shares it with a group)",
                                         nameOfUser(geteuid()));
    throw failure("use the store folder", directory,
                  fmt::format("any user may write in it (mode {:o}); {}", status.st_mode & 07777, advice));
}

/// Makes the store folder for its owner alone in the very call that makes it, since under a wide umask another user
/// could plant a file in a folder that is narrowed only afterwards. The folders above it get the umask's mode, as
/// `mkdir -p` gives them. A folder that is there keeps its mode, since its operator may share it with the service's
/// group. A path that ends in `.` or `..` names a folder before the last that it spells, which is the one made so.
void makeFolder(const fs::path& directory) {
    const fs::path spelled = directory.has_filename() ? directory : directory.parent_path();
    struct stat status {};
    if (stat(spelled.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            throw failure("make the store folder", directory, std::strerror(ENOTDIR));
        }
        return;
    }
    if (errno == EACCES) {
        // A folder above may not be searched: whether the store is there cannot be known.
        throw failure("reach the store folder", directory, std::strerror(errno));
    }
    if (errno != ENOENT) {
        throw failure("make the store folder", directory, std::strerror(errno));
    }
    std::error_code error;
    // What is missing is spelled without links, which are all in the part that is there.
    fs::path folder = fs::weakly_canonical(spelled, error);
    if (error) {
        folder = spelled;
        error.clear();
    }
    if (!folder.has_filename()) {
        folder = folder.parent_path();
    }
    if (folder.has_parent_path()) {
        fs::create_directories(folder.parent_path(), error);
    }
    if (!error && mkdir(folder.c_str(), S_IRWXU) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (!error) {
        // Only a umask that takes the owner's own bits makes it narrower; it must still be the owner's to write in.
        fs::permissions(folder, fs::perms::owner_all, error);
    } else if (error == std::errc::file_exists && fs::is_directory(folder)) {
        // Another process made it in the meantime, with the mode it chose.
        error.clear();
    }
    if (!error && folder != spelled) {
        // The folders that the path passes through below it, as `made/sub/..` does.
        refuseWhereAnyUserMayWrite(folder, directory);
        fs::create_directories(spelled, error);
    }
    if (error) {
        const auto link = error == std::errc::file_exists ? danglingLinkIn(spelled) : std::nullopt;
        throw failure("make the store folder", directory, link ? *link : error.message());
    }
}

/// The store folder, made when it is missing, as the path that reaches it through no link: SQLite, which follows
/// none, refuses a path with one anywhere in it, even where the operator linked a folder above the store.
fs::path resolveFolder(const fs::path& directory) {
    makeFolder(directory);
    std::error_code error;
    fs::path real = fs::canonical(directory, error);
    if (error) {
        throw failure("open the store folder", directory, error.message());
    }
    refuseWhereAnyUserMayWrite(real, directory);
    // Otherwise SQLite's own complaint names neither the folder nor the cause.
    if (faccessat(AT_FDCWD, real.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        throw failure("write in the store folder", directory, std::strerror(errno));
    }
    return real;
}

/// Closes a descriptor however the function that opened it ends.
struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

/// Refuses a file found in the place of one of the store's: through a link SQLite would write elsewhere, and another
/// user's file is that user's to read and change, along with every account and backup put in it.
void refuseUnlessItsOwn(const struct stat& status, const fs::path& shown) {
    if (S_ISLNK(status.st_mode)) {
        throw linkedFileError(shown);
    }
    if (status.st_uid != geteuid()) {
        throw foreignFileError(shown, status.st_uid);
    }
}

/// SQLite plays a journal or a WAL that it finds back into the database, and deletes one beside an empty database.
/// The database refuses them as it opens them too; found now, the folder is left as it was.
void checkCompanions(const fs::path& file, const fs::path& shown) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        struct stat status {};
        if (lstat((file.string() + suffix).c_str(), &status) == 0) {
            refuseUnlessItsOwn(status, shown.string() + suffix);
        } else if (errno != ENOENT) {
            throw storeFileError(shown.string() + suffix, std::strerror(errno), "write");
        }
    }
}

/// The store's file in that folder, for SQLite to open. Errors name the file as the operator named its folder.
fs::path prepareFileIn(const fs::path& directory) {
    const fs::path folder = resolveFolder(directory);
    const fs::path file = folder / FileName;
    const fs::path shown = directory / FileName;
    checkCompanions(file, shown);
    // Made for its owner alone whatever the umask, since another user who opened it for an instant could read it
    // through that handle ever after; SQLite, which then only opens it, gives its journals the mode of this file. A
    // link is not followed, lest a file be made or changed elsewhere.
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == EEXIST) {
        // Another user's file is not even opened; it is looked at again once open, in case it was swapped meanwhile.
        if (struct stat found{}; lstat(file.c_str(), &found) == 0) {
            refuseUnlessItsOwn(found, shown);
        }
        descriptor = open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    }
    if (descriptor < 0) {
        throw errno == ELOOP ? linkedFileError(shown) : storeFileError(shown, std::strerror(errno), "write");
    }
    const OpenFile opened{descriptor};
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        throw storeFileError(shown, std::strerror(errno), "write");
    }
    refuseUnlessItsOwn(status, shown);
    // A file of its own that was there loses what others may do with it.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && fchmod(descriptor, status.st_mode & S_IRWXU) != 0) {
        throw storeFileError(shown, std::strerror(errno), "write");
    }
    return file;
}

}  // namespace

BackupStore::BackupStore(const fs::path& directory, Quota quota)
    : database_(prepareFileIn(directory), directory / FileName), quota_(quota) {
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
    const std::string ticket = secrets::newToken();
    bool isIssued = false;
    database_.transact([&] {
        database_.run("DELETE FROM mistakes WHERE rowid = ?", {mistake});
        database_.run("INSERT INTO downloads SELECT ?, user_id, ? FROM backups WHERE user_id = ? AND password_hash = ?",
                      {secrets::hashToken(ticket), timeIn(TicketLife), userId, passwordHash});
        isIssued = database_.run("SELECT changes()") == "1";
    });
    return isIssued ? std::optional(ticket) : std::nullopt;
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
