#include "service/Database.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <sqlite3.h>

namespace service {
namespace {

constexpr int PatienceMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
}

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

Database::Database(const std::filesystem::path& file) : Database(file, file) {}

Database::Database(const std::filesystem::path& file, const std::filesystem::path& shownAs)
    : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection_.reset(connection);
    if (code != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", shownAs.string(), whyNotOpened(connection, code)));
    }
    sqlite3_busy_timeout(connection, PatienceMilliseconds);
}

std::optional<std::string> Database::run(const char* sql, std::initializer_list<Value> values) {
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

void Database::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }
}

}  // namespace service
