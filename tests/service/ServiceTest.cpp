#include <fstream>
#include <functional>
#include <future>
#include <set>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <picojson.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "platform/recording/RecordingServices.h"
#include "service/BuiltInService.h"
#include "service/Service.h"
#include "service/tls/TlsServer.h"
#include "support/Stage.h"
#include "support/TestCertificate.h"
#include "support/TestGame.h"

using namespace service;
using namespace std::chrono_literals;
using engine::Clock;
using engine::HttpClient;
using engine::HttpRequest;
using testing::HasSubstr;

namespace {

const std::string Origin = "https://backups.example";
const std::string Image("\0\r\n--bound\r\n\r\n\xff", 15);

std::string formWith(const std::string& image) {
    return "--boundary\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nname=\"file\"\r\n--boundary\r\n"
           "Content-Disposition: form-data; name=\"file\"\r\n\r\n" +
           image + "\r\n--boundary--\r\n";
}

std::string member(const std::string& json, const std::string& name) {
    picojson::value root;
    picojson::parse(root, json);
    return root.is<picojson::object>() && root.contains(name) ? root.get(name).to_str() : "";
}

std::string member(const Response& response, const std::string& name) {
    return member(response.body, name);
}

/// One device's dealings with the service.
struct Client {
    Response get(const std::string& url) { return service.answer({.origin = Origin, .target = targetOf(url)}); }
    Response post(const std::string& url, const std::string& body) {
        return service.answer(
            {Request::Method::Post, Origin, targetOf(url), "multipart/form-data; boundary=boundary", body, address});
    }
    static std::string targetOf(const std::string& url) { return url.substr(url.starts_with(Origin) * Origin.size()); }

    Response beginUpload() { return post("/api/prod/upload", R"({"uuid":")" + member(user, "uuid") + "\"}"); }
    /// Gives the password.
    std::string backUp(const std::string& image) {
        const Response upload = beginUpload();
        EXPECT_EQ(post(member(upload, "target"), formWith(image)).status, Status::NoContent);
        return member(upload, "pass");
    }
    Response beginDownload(const std::string& password, const std::string& userId = {}) {
        return post("/api/prod/download", fmt::format(R"({{"key":"{}","pass":"{}"}})",
                                                      userId.empty() ? member(user, "key") : userId, password));
    }
    std::string restore(const std::string& password) { return get(member(beginDownload(password), "url")).body; }

    Service& service;
    std::string address = "192.0.2.1";
    Response user = post("/api/prod/create", "{}");
};

struct ServiceTest : testing::Test {
    ServiceTest() {
        game.writeAsset("web/app/index.html", "<a href='https://funglings.invalid/app/'>");
        game.writeAsset("secret.txt", "secret");
    }
    ~ServiceTest() override { Clock::pin(std::nullopt); }

    TestGame game;
    std::filesystem::path store = game.writableDirectory() / "store";
    Service service{store, Pages::bakedDirectory()};
    Client client{service};
};

TEST_F(ServiceTest, KeepsThePreviousBackupUntilTheNextIsStoredWhole) {
    const std::string first = client.backUp(Image);
    EXPECT_THAT(member(client.user, "key"), testing::MatchesRegex("[0-9]{9}"));
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-Z]{12}"));

    const Response upload = client.beginUpload();
    const std::string form = formWith("newer");
    EXPECT_EQ(client.post(member(upload, "target"), form.substr(0, form.size() - 8)).status, Status::BadRequest);
    EXPECT_EQ(client.beginDownload(member(upload, "pass")).status, Status::NotFound);
    const std::string oldAddress = member(client.beginDownload(first), "url");
    EXPECT_EQ(client.get(oldAddress).body, Image);

    EXPECT_EQ(client.post(member(upload, "target"), form).status, Status::NoContent);
    EXPECT_EQ(client.restore(member(upload, "pass")), "newer");
    EXPECT_EQ(client.beginDownload(first).status, Status::NotFound);
    EXPECT_EQ(client.get(oldAddress).status, Status::Forbidden);
    EXPECT_EQ(client.post(member(upload, "target"), formWith("again")).status, Status::Forbidden);
}

TEST_F(ServiceTest, AddressesExpireAndNoSecretIsStored) {
    const std::string password = client.backUp(Image);
    const std::string download = member(client.beginDownload(password), "url");
    const Response upload = client.beginUpload();
    const std::string target = member(upload, "target");
    EXPECT_EQ(client.get(target).status, Status::Forbidden);
    EXPECT_EQ(client.post(download, formWith("x")).status, Status::Forbidden);

    const std::string file(engine::asText(*engine::Files::read((store / "backups.sqlite").string())));
    EXPECT_THAT(file, HasSubstr(Image));
    for (const std::string& secret : {password, member(upload, "pass"), member(client.user, "uuid"),
                                      download.substr(download.rfind('/') + 1), target.substr(target.rfind('/') + 1)}) {
        EXPECT_EQ(file.find(secret), file.npos) << secret;
    }

    Clock::advance(BackupStore::TicketLife);
    EXPECT_EQ(client.get(download).status, Status::Forbidden);
    EXPECT_EQ(client.post(target, formWith("late")).status, Status::Forbidden);
    EXPECT_EQ(client.restore(password), Image);
}

TEST_F(ServiceTest, LimitsGuessesAtOneUserAndFromOneClient) {
    // Without the limits on hashes, which would stop one client's guesses sooner.
    Service lenient(store, Pages::bakedDirectory(), {.clientLimits = std::nullopt});
    Client guesser{lenient};
    const std::string password = guesser.backUp(Image);
    for (int guess = 0; guess < BackupStore::MostMistakesPerUser; ++guess) {
        guesser.address = fmt::format("198.51.100.{}", guess);
        EXPECT_EQ(guesser.beginDownload("AAAAAAAAAAAA").status, Status::NotFound);
    }
    EXPECT_EQ(guesser.beginDownload(password).status, Status::TooManyRequests);
    Clock::advance(BackupStore::MistakeLife);

    for (int guess = 0; guess < BackupStore::MostMistakesPerClient; ++guess) {
        EXPECT_EQ(guesser.beginDownload(password, std::to_string(guess)).status, Status::NotFound);
    }
    EXPECT_EQ(guesser.beginDownload(password).status, Status::TooManyRequests);
    guesser.address = "203.0.113.1";
    EXPECT_EQ(guesser.restore(password), Image);
}

TEST_F(ServiceTest, RefusesMalformedAndHostileRequests) {
    const std::string password = client.backUp(Image);
    EXPECT_EQ(client.beginDownload(password, "' OR ''='").status, Status::NotFound);
    EXPECT_EQ(client.post("/api/prod/upload", R"({"uuid":"unknown"})").status, Status::Unauthorized);
    for (const std::string& body : {std::string(), {"[]"}, {R"({"uuid":1e999})"}, std::string(1000, '[')}) {
        EXPECT_EQ(client.post("/api/prod/upload", body).status, Status::BadRequest) << body;
    }
    EXPECT_EQ(
        client.post(member(client.beginUpload(), "target"), formWith(std::string(Service::LargestBody, 'x'))).status,
        Status::PayloadTooLarge);
    for (const char* path :
         {"/../secret.txt", "/app/../../secret.txt", "/%2e%2e/secret.txt", "/app", "", "//etc/passwd"}) {
        EXPECT_EQ(client.get(path).status, Status::NotFound) << path;
    }
}

TEST_F(ServiceTest, AFullStoreRefusesNewUsersAndImagesAndKeepsWhatItHas) {
    Service small(game.writableDirectory() / "small", Pages::bakedDirectory(), {.quota = {.users = 3, .bytes = 10}});
    Client first{small}, second{small}, third{small};
    EXPECT_EQ(Client{small}.user.status, Status::InsufficientStorage);
    const std::string firstPassword = first.backUp("12345678");
    const std::string secondPassword = second.backUp("12");
    EXPECT_EQ(third.beginUpload().status, Status::InsufficientStorage);

    // A user's own backup makes room for its next.
    const Response upload = second.beginUpload();
    EXPECT_EQ(second.post(member(upload, "target"), formWith("123")).status, Status::InsufficientStorage);
    EXPECT_EQ(second.restore(secondPassword), "12");
    EXPECT_EQ(second.post(member(upload, "target"), formWith("1")).status, Status::NoContent);
    EXPECT_EQ(second.restore(member(upload, "pass")), "1");
    EXPECT_EQ(first.restore(firstPassword), "12345678");
}

// An operator may share a folder with the service's group; tests/service/shared_store_test.sh runs it so.
TEST_F(ServiceTest, AFolderItMakesIsForItsOwnerAloneOneItFindsKeepsItsModeAndItsFilesAreItsOwn) {
    namespace fs = std::filesystem;
    const auto modeOf = [](const fs::path& path) {
        return fmt::format("{:o}", static_cast<unsigned>(fs::status(path).permissions()));
    };
    const mode_t previousUmask = umask(0);
    const fs::path found = store / "found";
    fs::create_directories(found);
    fs::permissions(found, fs::perms::owner_all | fs::perms::group_all | fs::perms::set_gid);
    std::ofstream(found / "backups.sqlite").close();
    fs::permissions(found / "backups.sqlite", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // However its path is spelled, the folder that holds the file is the one made for its owner alone.
    for (const auto& [directory, mode] : {std::pair(store / "made", "700"),
                                          {found, "2770"},
                                          {store / "newstore/.", "700"},
                                          {store / "made2/./", "700"},
                                          {store / "made3/sub/..", "700"}}) {
        Service own(directory, Pages::bakedDirectory());
        EXPECT_EQ(Client{own}.user.status, Status::Ok);
        EXPECT_EQ(modeOf(directory), mode) << directory;
        EXPECT_EQ(modeOf(directory / "backups.sqlite"), "600") << directory;
    }
    umask(previousUmask);
}

/// Lets a test act on each file that SQLite opens, just before it opens it and just after, and just before SQLite
/// syncs a file that it opened, while this lives. A commit syncs the database after its pages are written and before
/// the journal is done with. Only one may watch syncs at a time, and what SQLite opened meanwhile must be closed first.
struct SqliteOpenings {
    using Hook = std::function<void(const std::filesystem::path& file, int flags)>;

    SqliteOpenings(Hook before, Hook after, Hook beforeSync = {})
        : before(std::move(before)), after(std::move(after)), beforeSync(std::move(beforeSync)) {
        sqlite3_initialize();
        real = sqlite3_vfs_find(nullptr);
        watching = *real;
        watching.zName = "watched_openings";
        watching.pAppData = this;
        watching.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
            auto& self = *static_cast<SqliteOpenings*>(vfs->pAppData);
            if (name && self.before) {
                self.before(name, flags);
            }
            const int code = self.real->xOpen(self.real, name, file, flags, outFlags);
            if (name && code == SQLITE_OK && self.after) {
                self.after(name, flags);
            }
            if (name && code == SQLITE_OK && self.beforeSync && file->pMethods) {
                self.watchSyncs(name, flags, file);
            }
            return code;
        };
        if (this->beforeSync) {
            syncing = this;
        }
        sqlite3_vfs_register(&watching, 1);
    }
    SqliteOpenings(const SqliteOpenings&) = delete;
    SqliteOpenings& operator=(const SqliteOpenings&) = delete;
    ~SqliteOpenings() {
        sqlite3_vfs_unregister(&watching);
        EXPECT_THAT(files, testing::IsEmpty()) << "are still open";
        if (syncing == this) {
            syncing = nullptr;
        }
    }

    /// Gives the file methods of its own, which call the hook and then SQLite's.
    void watchSyncs(const char* name, int flags, sqlite3_file* file) {
        sqlite3_io_methods& methods = ownMethods.try_emplace(file->pMethods, *file->pMethods).first->second;
        files[file] = {name, flags, file->pMethods};
        methods.xSync = [](sqlite3_file* file, int syncFlags) {
            const Opened& opened = syncing->files.at(file);
            syncing->beforeSync(opened.name, opened.flags);
            return opened.methods->xSync(file, syncFlags);
        };
        methods.xClose = [](sqlite3_file* file) {
            const sqlite3_io_methods* sqlites = syncing->files.at(file).methods;
            syncing->files.erase(file);
            return sqlites->xClose(file);
        };
        file->pMethods = &methods;
    }

    struct Opened {
        std::string name;
        int flags;
        const sqlite3_io_methods* methods;
    };

    static inline SqliteOpenings* syncing = nullptr;
    const Hook before;
    const Hook after;
    const Hook beforeSync;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs watching{};
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> ownMethods;
    std::map<sqlite3_file*, Opened> files;
};

// Another user may enter either folder, and could keep a file open that was readable for an instant.
TEST_F(ServiceTest, EveryFileOfTheStoreIsForItsOwnerAloneFromItsCreationUnderTheUsualUmask) {
    namespace fs = std::filesystem;
    const mode_t previousUmask = umask(022);
    const fs::path found = store / "found";
    fs::create_directories(found);
    fs::permissions(found, fs::perms{0755});
    for (const fs::path& directory : {store / "made", found}) {
        // The mode of each file as it is the moment SQLite opens it, before anything else can change it.
        std::map<std::string, std::string> modes;
        const SqliteOpenings opened({}, [&](const fs::path& file, int) {
            if (struct stat status{}; stat(file.c_str(), &status) == 0) {
                modes[file.filename()] = fmt::format("{:o}", status.st_mode & 07777);
            }
        });
        EXPECT_TRUE(BackupStore(directory, {}).createUser());
        EXPECT_THAT(modes, testing::ElementsAre(testing::Pair("backups.sqlite", "600"),
                                                testing::Pair("backups.sqlite-journal", "600")))
            << directory;
    }
    umask(previousUmask);
}

// One cause reads the same wherever it is met: at start, or while the store is open.
TEST_F(ServiceTest, AStoreFileThatIsASymbolicLinkIsNamedAndNotFollowedAtStartAndWhileOpen) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool isWhileOpen;
    };
    for (int index = 0;
         const auto& [name, isWhileOpen] :
         {Case{"backups.sqlite", false}, {"backups.sqlite-journal", false}, {"backups.sqlite-journal", true}}) {
        const fs::path folder = store / "linked" / std::to_string(index++);
        fs::create_directories(folder);
        std::optional<BackupStore> open;
        if (isWhileOpen) {
            open.emplace(folder, BackupStore::Quota{});
        }
        // To a file of the service's own, renamed in at once, as over the journal that stays between transactions.
        const fs::path elsewhere = folder.parent_path() / (folder.filename().string() + ".elsewhere");
        std::ofstream(elsewhere) << "kept";
        fs::create_symlink(elsewhere, folder / "link");
        fs::rename(folder / "link", folder / name);
        EXPECT_THAT([&] { (open ? *open : open.emplace(folder, BackupStore::Quota{})).createUser(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        fmt::format("cannot use the store file {}: it is a symbolic link", (folder / name).string())))
            << name;
        EXPECT_EQ(engine::asText(*engine::Files::read(elsewhere.string())), "kept") << name;
    }
}

/// A file that another user put in the place of one of the store's, and a hard link to it that the store cannot
/// reach, which shows whether the file was written even where its name was taken away.
struct AnotherUsersFile {
    /// Renamed in is put in that place at once, over whatever was there, as a user does with a file made beside it.
    AnotherUsersFile(const std::filesystem::path& path, const std::filesystem::path& kept,
                     std::string_view bytes = "thirty-two bytes of another user", bool isRenamedIn = false)
        : path(path), kept(kept), bytes(bytes) {
        const std::filesystem::path made = isRenamedIn ? std::filesystem::path(path.string() + ".new") : path;
        std::ofstream(made) << bytes;
        std::filesystem::permissions(made, std::filesystem::perms{0666});
        EXPECT_EQ(chown(made.c_str(), nobody.pw_uid, nobody.pw_gid), 0);
        std::filesystem::create_directories(kept.parent_path());
        std::filesystem::create_hard_link(made, kept);
        if (isRenamedIn) {
            std::filesystem::rename(made, path);
        }
    }

    void expectLeftAsItWas() const {
        for (const std::filesystem::path& name : {path, kept}) {
            struct stat status {};
            ASSERT_EQ(lstat(name.c_str(), &status), 0) << name;
            EXPECT_EQ(fmt::format("{:o} {}", status.st_mode & 07777, status.st_uid),
                      fmt::format("666 {}", nobody.pw_uid))
                << name;
            const std::string held(engine::asText(*engine::Files::read(name.string())));
            EXPECT_TRUE(held == bytes) << name << " holds " << held.size() << " bytes";
        }
        EXPECT_TRUE(std::filesystem::equivalent(path, kept)) << path;
    }

    std::string refusal() const { return refusalOf(path); }
    static std::string refusalOf(const std::filesystem::path& path) {
        return fmt::format("cannot use the store file {}: it belongs to nobody, not to root", path.string());
    }

    const passwd nobody = *getpwnam("nobody");
    const std::filesystem::path path;
    const std::filesystem::path kept;
    const std::string bytes;
};

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

// In a folder shared with its group, another user may have put any file of the store there first, or in the instant
// SQLite opens it. The service would fill such a file with every account and backup, SQLite would play a journal or
// a WAL back into the store, and it deletes one that it takes for a remnant.
TEST_F(ServiceTest, AStoreFileOfAnotherUserIsRefusedAndLeftAsItWasWhetherFoundOrSwappedIn) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only root can give a file to another user";
    }
    struct Case {
        const char* name;
        bool isBesideAStore;  ///< of the service's own, with a user in it
        bool isSwappedInAsOpened;
        std::string_view bytes = "thirty-two bytes of another user";
    };
    const Case cases[] = {
        {"backups.sqlite", false, false},
        {"backups.sqlite-journal", false, false},
        // Beside an empty database SQLite deletes a WAL; beside one with tables it plays it back.
        {"backups.sqlite-wal", false, false},
        {"backups.sqlite-wal", true, false},
        {"backups.sqlite-shm", true, false},
        // Empty, SQLite would fill it.
        {"backups.sqlite", false, true, ""},
    };
    for (int index = 0; const auto& [name, isBesideAStore, isSwappedInAsOpened, bytes] : cases) {
        const fs::path folder = store / "shared" / std::to_string(index++);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms{02770});
        std::optional<BackupStore::User> user;
        if (isBesideAStore) {
            user = BackupStore(folder, {}).createUser();
        }
        std::optional<AnotherUsersFile> planted;
        const auto plant = [&] { planted.emplace(folder / name, store / "kept" / folder.filename() / name, bytes); };
        const SqliteOpenings swapping(
            [&](const fs::path& file, int flags) {
                if (isSwappedInAsOpened && (flags & SQLITE_OPEN_MAIN_DB) && !planted) {
                    fs::remove(file);
                    plant();
                }
            },
            {});
        if (!isSwappedInAsOpened) {
            plant();
        }
        EXPECT_THAT([&] { BackupStore(folder, {}).createUser(); },
                    testing::ThrowsMessage<std::runtime_error>(AnotherUsersFile::refusalOf(folder / name)))
            << name;
        ASSERT_TRUE(planted) << name;
        planted->expectLeftAsItWas();
        // The journal stays between transactions.
        const std::set<std::string> left = isBesideAStore
                                               ? std::set<std::string>{"backups.sqlite", "backups.sqlite-journal", name}
                                               : std::set<std::string>{name};
        EXPECT_EQ(namesIn(folder), left) << name << ": nothing else is made there";
        if (user) {
            fs::remove(planted->path);
            EXPECT_EQ(BackupStore(folder, {}).findUser(user->token), user->id) << name;
        }
    }
}

// The store does not stop: what it was doing is not done, and what it holds stays whole.
TEST_F(ServiceTest, AJournalOrAWalOfAnotherUserPutThereWhileTheStoreIsOpenIsRefusedAndLeftAsItWas) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only root can give a file to another user";
    }
    for (const char* name : {"backups.sqlite-journal", "backups.sqlite-wal"}) {
        const fs::path folder = store / "running" / name;
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms{02770});
        BackupStore open(folder, {});
        const auto user = open.createUser();
        // Renamed in at once, over the journal that stays between transactions.
        const AnotherUsersFile planted(folder / name, store / "kept" / name, "thirty-two bytes of another user", true);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { open.createUser(); }, testing::ThrowsMessage<std::runtime_error>(planted.refusal()))
                << name;
        }
        planted.expectLeftAsItWas();
        fs::remove(planted.path);
        EXPECT_EQ(open.findUser(user->token), user->id) << name;
        EXPECT_TRUE(open.createUser()) << name;
        // Still committing through the journal that it keeps.
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"backups.sqlite", "backups.sqlite-journal"})) << name;
    }
}

/// What the store holds of users, backups and tickets, and so of every request but the count of wrong guesses, which
/// a download adds to before it knows whether the password fits.
std::string contentsOf(const std::filesystem::path& folder) {
    std::string contents;
    for (const auto& [table, row] : {std::pair("users", "quote(id) || quote(token_hash)"),
                                     {"backups", "quote(user_id) || quote(password_hash) || quote(image)"},
                                     {"uploads", "quote(user_id) || quote(ticket_hash)"},
                                     {"downloads", "quote(ticket_hash) || quote(user_id)"}}) {
        contents += Database(folder / "backups.sqlite")
                        .run(fmt::format("SELECT ifnull(group_concat({}), '') || '|' FROM {}", row, table).c_str())
                        .value();
    }
    return contents;
}

// In a folder shared with its group, another user may rename a file of its own over the journal at any moment,
// also between the writing of a change into the store and the end of its commit. A game told that a backup failed
// keeps its previous password, so the store must hold exactly what each answer says.
TEST_F(ServiceTest, AnotherUsersFileRenamedOverTheJournalAtACommitLeavesTheAnswerAndTheStoreAgreeing) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        GTEST_SKIP() << "Only root can give a file to another user";
    }
    struct Case {
        const char* request;
        /// Asks, after `owner` has backed up `Image` with `password`.
        std::function<Response(Client& owner, const std::string& password)> ask;
        /// What a success leaves in the store, looked at once the journal is gone.
        std::function<void(Client& owner, const std::string& password, const Response& answer)> expectDone;
        std::function<void(Client& owner)> prepare = [](Client&) {};
    };
    Response upload;
    const Case cases[] = {
        {"create", [](Client& owner, const std::string&) { return owner.post("/api/prod/create", "{}"); },
         [](Client& owner, const std::string&, const Response& answer) {
             EXPECT_EQ(Client(owner.service, owner.address, answer).beginUpload().status, Status::Ok);
         }},
        {"upload", [](Client& owner, const std::string&) { return owner.beginUpload(); },
         [](Client& owner, const std::string&, const Response& answer) {
             EXPECT_EQ(owner.post(member(answer, "target"), formWith("newer")).status, Status::NoContent);
         }},
        {"finish",
         [&](Client& owner, const std::string&) { return owner.post(member(upload, "target"), formWith("newer")); },
         [&](Client& owner, const std::string& password, const Response&) {
             EXPECT_EQ(owner.restore(member(upload, "pass")), "newer");
             EXPECT_EQ(owner.beginDownload(password).status, Status::NotFound);
         },
         [&](Client& owner) { upload = owner.beginUpload(); }},
        {"download", [](Client& owner, const std::string& password) { return owner.beginDownload(password); },
         [](Client& owner, const std::string&, const Response& answer) {
             EXPECT_EQ(owner.get(member(answer, "url")).body, Image);
         }},
    };
    for (const auto& [request, ask, expectDone, prepare] : cases) {
        // Once to count the commits of the request, then with the file renamed in at each of them in turn.
        for (int commit = 0, commits = 0; commit <= commits; ++commit) {
            const fs::path folder = store / "commits" / request / std::to_string(commit);
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms{02770});
            const fs::path journal = folder / "backups.sqlite-journal";
            std::optional<AnotherUsersFile> planted;
            bool isArmed = false;
            int synced = 0;
            const SqliteOpenings syncs({}, {}, [&](const fs::path&, int flags) {
                if (isArmed && (flags & SQLITE_OPEN_MAIN_DB) && ++synced == commit) {
                    EXPECT_TRUE(fs::exists(journal)) << "a commit without a journal";
                    planted.emplace(journal, store / "kept" / request / std::to_string(commit),
                                    "thirty-two bytes of another user", true);
                }
            });
            Service shared(folder, Pages::bakedDirectory(), {.clientLimits = std::nullopt});
            Client owner{shared};
            const std::string password = owner.backUp(Image);
            prepare(owner);
            const std::string before = contentsOf(folder);
            isArmed = true;
            const Response answer = ask(owner, password);
            isArmed = false;
            if (commit == 0) {
                commits = synced;
            }
            const std::string where =
                fmt::format("{} at commit {} of {}: {}", request, commit, commits, static_cast<int>(answer.status));
            EXPECT_GT(commits, 0) << where;
            EXPECT_EQ(planted.has_value(), commit > 0) << where;
            if (planted) {
                planted->expectLeftAsItWas();
                fs::remove(journal);
            }
            if (answer.status == Status::InternalError) {
                EXPECT_EQ(contentsOf(folder), before) << where;
                EXPECT_EQ(owner.restore(password), Image) << where;
            } else {
                EXPECT_NE(contentsOf(folder), before) << where;
                expectDone(owner, password, answer);
            }
            // After its last commit a request asks nothing more of the store: there is nothing for it to fail on.
            if (commit == commits) {
                EXPECT_THAT(answer.status, testing::AnyOf(Status::Ok, Status::NoContent)) << where;
            }
        }
    }
}

// There another user could put any file of the store first, and delete or rename the store's own. The advice works
// when typed: a folder of the service's own is narrowed, while /tmp and the like stay open to all.
TEST_F(ServiceTest, AStoreFolderThatAnyUserMayWriteInIsRefusedBeforeAnythingIsMadeInItWithAdviceThatWorks) {
    namespace fs = std::filesystem;
    const std::string ownFolder = fmt::format(
        "use a folder of the service's own, as made by install -d -m 0700 -o {} /var/lib/funglings (-m 2770 -g GROUP "
        "shares it with a group)",
        getpwuid(geteuid())->pw_name);
    struct Case {
        fs::path folder;
        /// What follows it in the path.
        const char* spelled;
        /// Nothing where it is there already, as /tmp is.
        std::optional<fs::perms> mode;
        bool isNobodys = false;
    };
    const Case cases[] = {
        {store / "0", "", fs::perms{0777}},
        {store / "1", "", fs::perms{01777}},
        {store / "2", "", fs::perms{0773}},
        // Also where the path passes through a folder to make in it on the way, as `sub/..` does: the advice names
        // the folder that it comes to.
        {store / "3", "sub/..", fs::perms{0777}},
        {store / "4", "", fs::perms{0777}, true},
        {"/tmp", "", std::nullopt},
        {"/dev/shm", "", std::nullopt},
    };
    for (const auto& [folder, spelled, mode, isNobodys] : cases) {
        if (mode) {
            fs::create_directories(folder);
            fs::permissions(folder, *mode);
        }
        if (isNobodys && (geteuid() != 0 || chown(folder.c_str(), getpwnam("nobody")->pw_uid, -1) != 0)) {
            continue;
        }
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0) << folder;
        const bool isToNarrow = (status.st_mode & S_ISVTX) == 0 && status.st_uid == geteuid();
        const fs::path directory = folder / spelled;
        const std::string advice =
            isToNarrow ? fmt::format("run chmod o-w {}", fs::canonical(folder).string()) : ownFolder;
        EXPECT_THAT([&] { const BackupStore opened(directory, {}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        fmt::format("cannot use the store folder {}: any user may write in it (mode {:o}); {}",
                                    directory.string(), status.st_mode & 07777, advice)));
        EXPECT_FALSE(fs::exists(folder / "backups.sqlite")) << directory;
        EXPECT_FALSE(fs::exists(folder / "sub")) << directory;
        // Only in a folder of the test's own: whatever the store said, /tmp is not to be narrowed.
        if (isToNarrow && mode) {
            EXPECT_EQ(std::system((advice.substr(std::string_view("run ").size()) + " 2>&1").c_str()), 0) << advice;
            EXPECT_TRUE(BackupStore(directory, {}).createUser()) << directory;
        }
    }
}

// Only the store folder's own mode is looked at, and only at start: in a folder above it that others may write in,
// or where the folder is the group's, the store may be moved away while it is open.
TEST_F(ServiceTest, AStoreFolderMovedAwayWhileTheStoreIsOpenIsNamedAndServesAgainOnceItIsBack) {
    namespace fs = std::filesystem;
    const fs::path folder = store / "moving";
    BackupStore open(folder, {});
    const auto user = open.createUser();
    fs::rename(folder, store / "moved");
    // What it holds is still read from the file it has open, but nothing is written where it can no longer be found.
    EXPECT_EQ(open.findUser(user->token), user->id);
    EXPECT_THAT([&] { open.createUser(); },
                testing::ThrowsMessage<std::runtime_error>(
                    fmt::format("cannot use the store file {}: it was moved or deleted while the store was open",
                                (folder / "backups.sqlite").string())));
    fs::rename(store / "moved", folder);
    EXPECT_TRUE(open.createUser());
    EXPECT_EQ(open.findUser(user->token), user->id);
}

TEST_F(ServiceTest, AStoreFileOfItsOwnThatIsNotADatabaseIsNamed) {
    std::filesystem::create_directories(store);
    std::ofstream(store / "backups.sqlite") << std::string(1024, 'x');
    EXPECT_THAT([&] { const BackupStore opened(store, {}); },
                testing::ThrowsMessage<std::runtime_error>(fmt::format(
                    "cannot use the store file {}: it is not a database", (store / "backups.sqlite").string())));
}

/// The mode each folder is made with while one is watched. With no umask, that is the mode the maker asked for.
struct FolderModesAtMaking {
    FolderModesAtMaking() { shown = this; }
    ~FolderModesAtMaking() { shown = nullptr; }

    static inline FolderModesAtMaking* shown = nullptr;
    std::map<std::string, std::string> modes;
};

// Seen by the standard library's own calls too, which it makes through the process's table of symbols.
extern "C" __attribute__((visibility("default"))) int mkdir(const char* path, mode_t mode) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, mode_t)>(dlsym(RTLD_NEXT, "mkdir"));
    if (FolderModesAtMaking::shown) {
        FolderModesAtMaking::shown->modes[std::filesystem::path(path).filename()] = fmt::format("{:o}", mode);
    }
    return real(path, mode);
}

// Under a wide umask another user could plant a file in a store folder that is narrowed only after it is made.
TEST_F(ServiceTest, TheStoreFolderIsMadeForItsOwnerAloneEvenWithNoUmaskAndTheFoldersAboveItAsMkdirMakesThem) {
    const mode_t previousUmask = umask(0);
    {
        FolderModesAtMaking made;
        EXPECT_TRUE(BackupStore(store / "above/store", {}).createUser());
        EXPECT_THAT(made.modes, testing::Contains(testing::Pair("store", "700")));
        EXPECT_THAT(made.modes, testing::Contains(testing::Pair("above", "777")));
    }
    umask(previousUmask);
}

TEST_F(ServiceTest, ALinkPutInTheStoreFilesPlaceAsSQLiteOpensItIsNamedByThePathTheOperatorGave) {
    namespace fs = std::filesystem;
    fs::create_directories(store / "disk");
    fs::create_directory_symlink(store / "disk", store / "mount");
    // A link takes the file's place as SQLite opens it, after the store has looked at the file.
    const SqliteOpenings planting(
        [](const fs::path& file, int flags) {
            if (flags & SQLITE_OPEN_MAIN_DB) {
                fs::rename(file, file.string() + ".moved");
                fs::create_symlink(file.string() + ".moved", file);
            }
        },
        {});
    EXPECT_THAT([&] { const BackupStore opened(store / "mount", {}); },
                testing::ThrowsMessage<std::runtime_error>(fmt::format(
                    "cannot use the store file {}: it is a symbolic link", (store / "mount/backups.sqlite").string())));
}

// Store folders on another disk are often reached so.
TEST_F(ServiceTest, AStoreFolderReachedThroughALinkServesWithItsFileInTheRealFolder) {
    namespace fs = std::filesystem;
    const fs::path disk = store / "disk";
    fs::create_directories(disk / "backups");
    fs::create_directory_symlink(disk / "backups", store / "linked");
    fs::create_directory_symlink(disk, store / "mount");
    for (const auto& [directory, real] :
         {std::pair(store / "linked", disk / "backups"), {store / "mount/made", disk / "made"}}) {
        Service linked(directory, Pages::bakedDirectory());
        Client owner{linked};
        ASSERT_EQ(owner.user.status, Status::Ok) << directory;
        EXPECT_EQ(owner.restore(owner.backUp(Image)), Image) << directory;
        EXPECT_EQ(fs::status(real / "backups.sqlite").permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << directory;
    }
}

/// Takes on an ordinary user's rights for its lifetime where the test runs as root, who may search any folder.
struct AsAnotherUser {
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    AsAnotherUser() {
        if (geteuid() == 0) {
            EXPECT_EQ(setegid(nobody.pw_gid), 0);
            EXPECT_EQ(seteuid(nobody.pw_uid), 0);
        }
    }
    ~AsAnotherUser() {
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }

    const passwd nobody = *getpwnam("nobody");
};

// The operator reads the folder as they gave it, with what the system said, not SQLite's bare "unable to open".
TEST_F(ServiceTest, AStoreFolderItCannotMakeOrReachIsNamedWithTheCause) {
    namespace fs = std::filesystem;
    fs::create_directories(store / "closed/store");
    fs::permissions(store / "closed", fs::perms::none);
    std::ofstream(store / "file").close();
    fs::create_directory_symlink(store / "nowhere", store / "dangling");
    fs::create_directory_symlink(store / "gone", store / "lost");
    fs::create_directory_symlink(store / "loop", store / "loop");
    fs::create_directory_symlink(store / "dangling", store / "chained");
    // Relative targets, each from its link's folder, where a part of the first target is the link that dangles.
    fs::create_directory_symlink("k2/x", store / "k1");
    fs::create_directory_symlink("missingdir", store / "k2");
    struct Case {
        fs::path directory;
        std::string message;  ///< {0} is the directory, {1} the folder that holds the cases
        bool isAnotherUsers = false;
    };
    const Case cases[] = {
        {store / "file/store", "cannot make the store folder {0}: Not a directory"},
        {store / "dangling",
         "cannot make the store folder {0}: it is a symbolic link to {1}/nowhere, which is missing"},
        {store / "lost/store",
         "cannot make the store folder {0}: {1}/lost is a symbolic link to {1}/gone, which is missing"},
        {store / "chained",
         "cannot make the store folder {0}: it is a symbolic link to {1}/dangling, a link to {1}/nowhere, which is "
         "missing"},
        {store / "k1",
         "cannot make the store folder {0}: it is a symbolic link to {1}/k2/x, and {1}/k2 a link to {1}/missingdir, "
         "which is missing"},
        {store / "k1/store",
         "cannot make the store folder {0}: {1}/k1 is a symbolic link to {1}/k2/x, and {1}/k2 a link to "
         "{1}/missingdir, which is missing"},
        {store / "loop/store", "cannot make the store folder {0}: Too many levels of symbolic links"},
        // It is there, but nothing can tell.
        {store / "closed/store", "cannot reach the store folder {0}: Permission denied", true},
    };
    // Only `closed` may stop the other user, not the folders above it that are for their owner alone: the test's
    // own, and the store that the fixture's client made.
    const fs::path above[] = {game.writableDirectory().parent_path(), store};
    for (const fs::path& folder : above) {
        fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    }
    for (const auto& [directory, message, isAnotherUsers] : cases) {
        std::optional<AsAnotherUser> user;
        if (isAnotherUsers) {
            user.emplace();
        }
        EXPECT_THAT([&] { const BackupStore opened(directory, {}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        fmt::format(fmt::runtime(message), directory.string(), store.string())));
    }
    fs::permissions(store / "closed", fs::perms::owner_all);
    for (const fs::path& folder : above) {
        fs::permissions(folder, fs::perms::others_exec, fs::perm_options::remove);
    }
}

TEST(Database, AFileItCannotOpenIsNamedWithTheSystemsCause) {
    EXPECT_THAT([] { const Database opened("/proc/no/store.sqlite"); },
                testing::ThrowsMessage<std::runtime_error>("cannot open the store file /proc/no/store.sqlite: unable "
                                                           "to open database file (No such file or directory)"));
}

TEST_F(ServiceTest, ServesPagesUnderItsOwnNameEvenWithoutAStore) {
    Service broken("/proc/no/store", Pages::bakedDirectory());
    Client visitor{broken};
    EXPECT_EQ(visitor.user.status, Status::InternalError);
    const Response page = visitor.get("/app/?ignoreCache=1");
    EXPECT_EQ(page.body, "<a href='https://backups.example/app/'>");
    EXPECT_THAT(page.contentType, HasSubstr("text/html"));
}

TEST_F(ServiceTest, TellsTheTimeOfAClockSetByHandBeyondWhatNanosecondsHold) {
    for (const auto& [time, text] : {std::pair(std::chrono::sys_days(2300y / 1 / 2) + 3h, "2300-01-02T03:00:00Z"),
                                     {std::chrono::sys_days(1969y / 12 / 31), "1969-12-31T00:00:00Z"}}) {
        Clock::pin(time);
        EXPECT_EQ(client.get("/api/time").body, text);
    }
}

TEST_F(ServiceTest, ABuiltInPageOpensInTheBrowserAsALocalFile) {
    const platform::RecordingServices device;
    const BuiltInService builtIn(store);
    for (const char* url : {"https://funglings.invalid/app/#top", "https://funglings.invalid/../secret.txt",
                            "https://funglings.invalid.example/app/", "file:///etc/passwd"}) {
        platform::browser().openUrl(url);
    }
    EXPECT_THAT(device.browser->opened, testing::ElementsAre((game.assetDirectory() / "web/app/index.html").string(),
                                                             "https://funglings.invalid.example/app/"));
}

TEST_F(ServiceTest, OverTlsABodyIsLimitedHoweverItIsSent) {
    Stage stage;
    const TestCertificate certificate;
    const TlsServer server(service, {"127.0.0.1", 0, certificate.file(), certificate.keyFile()});
    HttpClient::getInstance().setCaFile(certificate.file());
    const auto statusOf = [&](std::size_t bodySize, const std::vector<std::string>& headers) {
        int status = -1;
        HttpClient::getInstance().send(
            {HttpRequest::Method::Post, fmt::format("https://127.0.0.1:{}/api/prod/create", server.port()), headers,
             std::string(bodySize, ' ')},
            [&](const auto& response) { status = response.status; });
        HttpClient::getInstance().waitUntilIdle();
        stage.frames();
        return status;
    };
    // The server may hang up before the client has read the refusal.
    const auto isRefused = testing::AnyOf(413, 0);
    EXPECT_THAT(statusOf(Service::LargestBody + 1, {}), isRefused);
    EXPECT_THAT(statusOf(Service::LargestBody + 1, {"Transfer-Encoding: chunked"}), isRefused);
    EXPECT_EQ(statusOf(Service::LargestBody, {"Transfer-Encoding: chunked"}), 200);
    EXPECT_EQ(statusOf(2, {"Host: a\"><b"}), 400);
    EXPECT_THROW(TlsServer(service, {"127.0.0.1", server.port(), certificate.file(), certificate.keyFile()}),
                 std::runtime_error);
}

/// A device at an address of its own on the loopback network, which talks to a real server.
struct Device {
    Device(int port, const std::string& caFile, const char* address) : http("127.0.0.1", port) {
        http.set_ca_cert_path(caFile.c_str());
        http.enable_server_certificate_verification(true);
        http.set_socket_options([address](int socket) {
            sockaddr_in own{.sin_family = AF_INET};
            inet_pton(AF_INET, address, &own.sin_addr);
            bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own);
        });
    }

    httplib::Result post(const char* path, const std::string& body = "{}") {
        return http.Post(path, body, "application/json");
    }
    /// Asks again until the answer is no longer 200, within a bound that a service without limits runs into.
    httplib::Response refusal(const char* path, const std::string& body = "{}") {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const httplib::Result result = post(path, body);
            if (!result) {
                ADD_FAILURE() << httplib::to_string(result.error());
                return {};
            }
            if (result->status != 200) {
                return *result;
            }
        }
        ADD_FAILURE() << "Never refused " << path;
        return {};
    }

    httplib::SSLClient http;
};

std::chrono::seconds retryAfterOf(const httplib::Response& refusal) {
    EXPECT_EQ(refusal.status, 429);
    const std::chrono::seconds wait(std::atoi(refusal.get_header_value("Retry-After").c_str()));
    EXPECT_GT(wait.count(), 0);
    return wait;
}

TEST_F(ServiceTest, OverTlsAGreedyClientWaitsForUsersAndHashesAndOthersDoNot) {
    const TestCertificate certificate;
    const TlsServer server(service, {"127.0.0.1", 0, certificate.file(), certificate.keyFile()});
    Device greedy(server.port(), certificate.file(), "127.0.0.1");
    Device other(server.port(), certificate.file(), "127.0.0.2");

    Clock::advance(retryAfterOf(greedy.refusal("/api/prod/create")));
    const std::string otherToken = member(other.post("/api/prod/create")->body, "uuid");
    const httplib::Result created = greedy.post("/api/prod/create");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 200);

    const std::string upload = fmt::format(R"({{"uuid":"{}"}})", member(created->body, "uuid"));
    retryAfterOf(greedy.refusal("/api/prod/upload", upload));
    EXPECT_EQ(other.post("/api/prod/upload", fmt::format(R"({{"uuid":"{}"}})", otherToken))->status, 200);
}

using ServiceThreads = ServiceTest;

TEST_F(ServiceThreads, SeveralGamesShareOneStore) {
    Service otherProcess(store, Pages::bakedDirectory());
    std::vector<std::future<void>> players;
    for (int player = 0; player < 4; ++player) {
        players.push_back(std::async(std::launch::async, [&, player] {
            Client own{player % 2 ? service : otherProcess};
            own.address = fmt::format("192.0.2.{}", 10 + player);
            const std::string image = std::to_string(player);
            EXPECT_EQ(own.restore(own.backUp(image)), image);
        }));
    }
}

TEST_F(ServiceThreads, WhileHashesWaitForASlotOtherRequestsAreAnswered) {
    const std::string image = member(client.beginDownload(client.backUp(Image)), "url");
    const std::string target = member(client.beginUpload(), "target");
    Client greedy{service};
    greedy.address = "198.51.100.7";

    for (int slot = 0; slot < Service::HashesAtOnce; ++slot) {
        service.hashingSlots().acquire();
    }
    auto upload = std::async(std::launch::async, [&] { return greedy.beginUpload().status; });
    EXPECT_EQ(client.get("/api/time").status, Status::Ok);
    EXPECT_EQ(client.get(image).body, Image);
    EXPECT_EQ(client.post(target, formWith("newer")).status, Status::NoContent);
    EXPECT_EQ(Client{service}.user.status, Status::Ok);
    EXPECT_EQ(upload.wait_for(0s), std::future_status::timeout);
    service.hashingSlots().release(Service::HashesAtOnce);
    EXPECT_EQ(upload.get(), Status::Ok);
}

TEST_F(ServiceThreads, GuessesAtTheSameTimeStayWithinTheLimit) {
    client.backUp(Image);
    std::vector<std::future<Status>> guesses;
    // As many as may wait for a hash, which are more than the limit.
    static_assert(Service::MostHashesQueued > BackupStore::MostMistakesPerUser);
    for (int guess = 0; guess < Service::MostHashesQueued; ++guess) {
        guesses.push_back(std::async(std::launch::async, [&, guess] {
            Client guesser{service, fmt::format("198.51.100.{}", guess), client.user};
            return guesser.beginDownload("AAAAAAAAAAAA").status;
        }));
    }
    std::map<Status, int> answers;
    for (auto& guess : guesses) {
        ++answers[guess.get()];
    }
    EXPECT_THAT(answers,
                testing::ElementsAre(testing::Pair(Status::NotFound, BackupStore::MostMistakesPerUser),
                                     testing::Pair(Status::TooManyRequests,
                                                   Service::MostHashesQueued - BackupStore::MostMistakesPerUser)));
}

}  // namespace
