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
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    /// Opens a file that is there, so that SQLite makes none by the umask, by a path with no symbolic link anywhere in
    /// it: SQLite refuses one. The error names the file, by `shownAs` where it is given, and the system's cause.
    explicit Database(const std::filesystem::path& file);
    Database(const std::filesystem::path& file, const std::filesystem::path& shownAs);

    /// Runs one statement with the values bound to its question marks; gives the first column of its first row.
    std::optional<std::string> run(const char* sql, std::initializer_list<Value> values = {});
    /// Keeps all that `work` changes, or nothing when it throws.
    void transact(const std::function<void()>& work);

private:
    void check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace service
