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

std::string nameOfUser(uid_t user) {
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
    return found ? found->pw_name : fmt::format("user {}", user);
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

    /// Only a name is taken away, and the folder is not one that others may write in: whose file it names cannot
    /// change in between but by the service's own group.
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

/// SQLite's own words name neither a link in the path nor what the system said of the file.
std::string whyNotOpened(sqlite3* connection, int code) {
    const int cause = connection ? sqlite3_system_errno(connection) : 0;
    if ((connection && sqlite3_extended_errcode(connection) == SQLITE_CANTOPEN_SYMLINK) || cause == ELOOP) {
        return "it is a symbolic link";
    }
    return fmt::format("{}{}", connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code),
                       cause ? fmt::format(" ({})", std::strerror(cause)) : "");
}

}  // namespace

std::runtime_error foreignFileError(const std::filesystem::path& shown, unsigned owner) {
    return std::runtime_error(fmt::format("cannot use the store file {}: it belongs to {}, not to {}", shown.string(),
                                          nameOfUser(owner), nameOfUser(geteuid())));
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

std::runtime_error Database::failure(std::string_view verb, const std::string& cause) const {
    const std::string& file = ownFiles_.file;
    if (const auto refused = std::exchange(lastRefusal, std::nullopt); refused && refused->file.starts_with(file)) {
        const std::string shown = shownAs_.string() + refused->file.substr(file.size());
        return refused->owner ? foreignFileError(shown, *refused->owner)
                              : std::runtime_error(fmt::format("cannot {} {}: it is a symbolic link", verb, shown));
    }
    return std::runtime_error(fmt::format("cannot {} {}: {}", verb, shownAs_.string(), cause));
}

void Database::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw failure("use", sqlite3_errmsg(connection_.get()));
    }
}

}  // namespace service
