#include "service/Database.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace service {
namespace {

constexpr int PatienceMilliseconds = 2000;

/// What SQLite appends to a database's name for the files it keeps beside it.
constexpr std::string_view Companions[] = {"-journal", "-wal", "-shm", ""};

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

/// A file of a database, as SQLite named it, that belongs to another user or is a symbolic link.
struct Refusal {
    std::string file;
    std::optional<uid_t> owner;  ///< nothing for a link
};

/// The last that SQLite met on this thread, which opens and deletes its files on the thread that asked.
thread_local std::optional<Refusal> lastRefusal;

/// Stands in for the system's `open` and `unlink` in SQLite's unix files, which every connection of the process
/// uses. The databases open at the moment are looked up under a shared lock, which costs little beside a call to the
/// system; other files, such as the folder SQLite opens to sync it, pass through as they are.
class OwnFilesOnly {
public:
    using Open = int (*)(const char*, int, int);
    using Unlink = int (*)(const char*);

    /// Put in SQLite's place once, before the first database is opened, and never taken out: a connection that
    /// outlives the program's objects still calls it.
    static OwnFilesOnly& instance() {
        static OwnFilesOnly* const installed = new OwnFilesOnly();
        return *installed;
    }

    void add(const std::string& file) {
        const std::unique_lock lock(mutex_);
        ++databases_[file];
    }

    void remove(const std::string& file) {
        const std::unique_lock lock(mutex_);
        if (const auto found = databases_.find(file); found != databases_.end() && --found->second == 0) {
            databases_.erase(found);
        }
    }

private:
    OwnFilesOnly() {
        sqlite3_vfs* files = sqlite3_vfs_find("unix");
        if (!files || !files->xGetSystemCall ||
            !(open_ = reinterpret_cast<Open>(files->xGetSystemCall(files, "open"))) ||
            !(unlink_ = reinterpret_cast<Unlink>(files->xGetSystemCall(files, "unlink"))) ||
            files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openOwn)) != SQLITE_OK ||
            files->xSetSystemCall(files, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&unlinkOwn)) != SQLITE_OK) {
            throw std::runtime_error("cannot watch the files that SQLite opens");
        }
    }

    bool isOfADatabase(std::string_view name) const {
        const std::shared_lock lock(mutex_);
        for (const std::string_view companion : Companions) {
            if (name.ends_with(companion) && databases_.contains(name.substr(0, name.size() - companion.size()))) {
                return true;
            }
        }
        return false;
    }

    static void refuse(const char* name, std::optional<uid_t> owner) {
        lastRefusal = Refusal{name, owner};
        errno = owner ? EACCES : ELOOP;
    }

    /// Opened without waiting, as on a pipe that another user put there, and not through a link, which could lead to
    /// any file of the user's own.
    static int openOwn(const char* name, int flags, int mode) {
        const OwnFilesOnly& self = instance();
        if (!self.isOfADatabase(name)) {
            return self.open_(name, flags, mode);
        }
        const int descriptor = self.open_(name, flags | O_NOFOLLOW | O_NONBLOCK, mode);
        if (descriptor < 0) {
            if (errno == ELOOP) {
                refuse(name, std::nullopt);
            }
            return descriptor;
        }
        struct stat status {};
        if (fstat(descriptor, &status) != 0) {
            const int cause = errno;
            close(descriptor);
            errno = cause;
            return -1;
        }
        if (status.st_uid != geteuid()) {
            close(descriptor);
            refuse(name, status.st_uid);
            return -1;
        }
        if ((flags & O_NONBLOCK) == 0) {
            fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        }
        return descriptor;
    }

    /// SQLite deletes only a journal or a WAL that it finds left over, beside an empty database or played back,
    /// since a transaction is kept by emptying the journal. Only a name is taken away, and the folder is not one that
    /// others may write in: whose file it names cannot change in between but by the service's own group.
    static int unlinkOwn(const char* name) {
        const OwnFilesOnly& self = instance();
        if (struct stat status{}; self.isOfADatabase(name) && lstat(name, &status) == 0 && status.st_uid != geteuid()) {
            refuse(name, status.st_uid);
            return -1;
        }
        return self.unlink_(name);
    }

    Open open_ = nullptr;
    Unlink unlink_ = nullptr;
    mutable std::shared_mutex mutex_;
    /// As SQLite names them, each with the number of connections to it.
    std::map<std::string, int, std::less<>> databases_;
};

/// SQLite's own words do not say what the system said of the file.
std::string whyNotOpened(sqlite3* connection, int code) {
    const int cause = connection ? sqlite3_system_errno(connection) : 0;
    return fmt::format("{}{}", connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code),
                       cause ? fmt::format(" ({})", std::strerror(cause)) : "");
}

/// Whether the call that failed last was refused a symbolic link, which SQLite's own words do not name.
bool isALink(sqlite3* connection) {
    return connection &&
           (sqlite3_extended_errcode(connection) == SQLITE_CANTOPEN_SYMLINK ||
            (sqlite3_errcode(connection) == SQLITE_CANTOPEN && sqlite3_system_errno(connection) == ELOOP));
}

/// Where SQLite's words say less than what happened.
std::string whyNotUsed(sqlite3* connection) {
    switch (sqlite3_extended_errcode(connection)) {
        case SQLITE_NOTADB: return "it is not a database";
        // SQLite finds the file's name gone, or leading elsewhere, and writes no more to it.
        case SQLITE_READONLY_DBMOVED: return "it was moved or deleted while the store was open";
        default: return sqlite3_errmsg(connection);
    }
}

}  // namespace

std::string nameOfUser(unsigned user) {
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
    return found ? found->pw_name : fmt::format("user {}", user);
}

std::runtime_error storeFileError(const std::filesystem::path& shown, std::string_view cause, std::string_view verb) {
    return std::runtime_error(fmt::format("cannot {} the store file {}: {}", verb, shown.string(), cause));
}

std::runtime_error foreignFileError(const std::filesystem::path& shown, unsigned owner) {
    return storeFileError(shown, fmt::format("it belongs to {}, not to {}", nameOfUser(owner), nameOfUser(geteuid())));
}

std::runtime_error linkedFileError(const std::filesystem::path& shown) {
    return storeFileError(shown, "it is a symbolic link");
}

Database::OwnFiles::OwnFiles(std::string file) : file(std::move(file)) {
    OwnFilesOnly::instance().add(this->file);
}

Database::OwnFiles::~OwnFiles() {
    OwnFilesOnly::instance().remove(file);
}

Database::Database(const std::filesystem::path& file) : Database(file, file) {}

// With no link in the path, SQLite names the file by its absolute path with no `.` or `..` in it.
Database::Database(const std::filesystem::path& file, const std::filesystem::path& shownAs)
    : shownAs_(shownAs),
      ownFiles_(std::filesystem::absolute(file).lexically_normal()),
      connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    lastRefusal.reset();
    const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection_.reset(connection);
    if (code != SQLITE_OK) {
        throw failure("open", whyNotOpened(connection, code));
    }
    sqlite3_busy_timeout(connection, PatienceMilliseconds);
    // A transaction is kept once its journal is emptied through the descriptor SQLite holds, whatever the journal's
    // name points at by then; deleting the journal, as SQLite does by default, would go by that name.
    run("PRAGMA journal_mode = TRUNCATE");
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<Value> values) {
    lastRefusal.reset();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 1; const Value& value : values) {
        check(std::visit([&](auto plain) { return bind(statement, index++, plain); }, value));
    }
    if (const int code = sqlite3_step(statement); code != SQLITE_ROW) {
        check(code);
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, 0));
}

void Database::transact(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::runtime_error Database::failure(std::string_view verb, std::string_view cause) const {
    const std::string& file = ownFiles_.file;
    if (const auto refused = std::exchange(lastRefusal, std::nullopt); refused && refused->file.starts_with(file)) {
        const std::string shown = shownAs_.string() + refused->file.substr(file.size());
        return refused->owner ? foreignFileError(shown, *refused->owner) : linkedFileError(shown);
    }
    return isALink(connection_.get()) ? linkedFileError(shownAs_) : storeFileError(shownAs_, cause, verb);
}

void Database::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw failure("use", whyNotUsed(connection_.get()));
    }
}

}  // namespace service
