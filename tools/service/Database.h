#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace service {

/// One SQLite file, which several processes may share. Every failure throws std::runtime_error.
///
/// The file, its journal, its WAL and its shared memory are used only where they are the process's user's own and
/// not symbolic links, each checked on the very descriptor that SQLite then uses, every time SQLite opens it: in a
/// folder that others share, another user could put one there at any time, to read what is written into it, or to
/// have SQLite play it back into the database. SQLite does not read, write, truncate or delete such a file. Where
/// SQLite meets one, the call fails, naming the file and its owner, and the database is as it was.
///
/// A transaction is kept by emptying the journal through the descriptor that SQLite holds, so that another user who
/// puts a file in the journal's place meanwhile cannot make a change that was kept fail: a call that fails has changed
/// nothing, and one that returns has kept its change. The journal stays, empty, between transactions. SQLite deletes a
/// journal or a WAL only as one left over, and only once its owner is looked at by name just before.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    /// Opens a file that is there, so that SQLite makes none by the umask, by a path with no symbolic link anywhere in
    /// it: SQLite refuses one. The errors name the file, by `shownAs` where it is given, and the system's cause.
    explicit Database(const std::filesystem::path& file);
    Database(const std::filesystem::path& file, const std::filesystem::path& shownAs);

    /// Runs one statement with the values bound to its question marks; gives the first column of its first row.
    std::optional<std::string> run(const char* sql, std::initializer_list<Value> values = {});
    /// Keeps all that `work` changes, or nothing when it throws.
    void transact(const std::function<void()>& work);

private:
    /// Names the file, or the file of the database that was refused.
    std::runtime_error failure(std::string_view verb, std::string_view cause) const;
    void check(int code) const;

    /// Marks the database's files as ones that must be the process's user's own, while it lives.
    class OwnFiles {
    public:
        explicit OwnFiles(std::string file);
        OwnFiles(const OwnFiles&) = delete;
        OwnFiles& operator=(const OwnFiles&) = delete;
        ~OwnFiles();

        /// As SQLite names it.
        const std::string file;
    };

    const std::filesystem::path shownAs_;
    const OwnFiles ownFiles_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// The name of a user, or its number where it has none.
std::string nameOfUser(unsigned user);

/// Every complaint about a file of the store, named by `shown`, is worded here, so that one cause reads the same at
/// start and while the store is open: "cannot use the store file X: it is a symbolic link".
std::runtime_error storeFileError(const std::filesystem::path& shown, std::string_view cause,
                                  std::string_view verb = "use");
/// A file of the store, named by `shown`, that belongs to another user.
std::runtime_error foreignFileError(const std::filesystem::path& shown, unsigned owner);
/// A file of the store, named by `shown`, that is a symbolic link.
std::runtime_error linkedFileError(const std::filesystem::path& shown);

}  // namespace service
