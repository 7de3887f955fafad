/*
 * Runs whole backups and restores of a small save against a service inside the process and checks
 * result codes, progress, requests and the save files. An interceptor records each request and
 * either lets the service answer or returns a planned fault. A run starts with a callback that
 * notes its code; the test then pumps frames until the work is through. User id and password stay
 * in the fixture from one run to the next, which lets a second device restore what the first one
 * uploaded.
 */
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "app/backup/BackupManager.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/SaveFixture.h"
#include "foundation/events/EventQueue.h"
#include "foundation/save/GameStateManager.h"
#include "foundation/settings/PreferencesManager.h"
#include "platform/Settings.h"
#include "platform/recording/RecordingServices.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogicStates.h"
#include "rules/quests/RewardPanelManager.h"
#include "service/BuiltInService.h"
#include "service/Service.h"
#include "service/tls/TlsServer.h"
#include "support/LocalTime.h"
#include "support/Stage.h"
#include "support/TestCertificate.h"
#include "support/TestGame.h"

using namespace engine;
using namespace std::chrono_literals;
using rktlib::ErrorCode;
using testing::ElementsAre;

namespace {

/// While it lives, no save file can be opened for writing.
struct FullDisk : FileWriteCalls {
    FullDisk() { Files::setWriteCalls(this); }
    ~FullDisk() override { Files::setWriteCalls(nullptr); }
    int open(const std::string& path, int flags, int mode) override {
        // Other files still open, so a run under this disk fails at the saves and not at its
        // bookkeeping.
        return path.ends_with(".bin") ? -1 : FileWriteCalls::open(path, flags, mode);
    }
};

/// The answer that every request gets whose address holds `piece`.
struct Fault {
    // No request address holds a space, so a default Fault matches nothing and the service answers
    // everything. An empty piece would be found in every address.
    std::string piece = "no fault";
    HttpResponse answer;
};

/// The game on the built-in service, with a save that holds 700 points.
class BackupThreads : public testing::Test {
protected:
    BackupThreads() {
        setLocalTime(std::chrono::January / 31, 13);
        setFault({});
        save(700);
    }
    ~BackupThreads() override {
        // Requests in flight go first, so that no answer arrives for a manager that is already
        // destroyed.
        HttpClient::getInstance().abortAll();
        BackupManager::destroyInstance();
        // Nothing of this game may reach the next test in the same process: not its server, not the saves' state.
        GameStateManager::destroyInstance();
        platform::settings() = settingsBefore;
        HttpClient::getInstance().setCaFile({});
    }

    void setFault(const Fault& fault) {
        HttpClient::getInstance().setInterceptor([this, fault](const HttpRequest& request) {
            // Noted before the answer is chosen, so requests that meet a fault are counted too.
            requests.push_back(request);
            return request.url.find(fault.piece) != std::string::npos ? fault.answer : service->interceptor()(request);
        });
    }

    /// Another device, with a save of 5 points.
    void changeDevice() {
        // Each device gets a folder and a credential store of its own. The service's store keeps
        // its path, so backups outlive the change, and dropping the state manager makes the next
        // save start from the new folder.
        Files::setWritableDirectory(data / std::to_string(++devices));
        platform::services().credentials = std::make_shared<platform::MemoryCredentialStore>();
        GameStateManager::destroyInstance();
        save(5);
    }

    ErrorCode save(int points) {
        Inventory& inventory = Inventory::getInstance();
        // Resets the inventory, so the save holds exactly `points` and not a sum with earlier
        // ones.
        inventory.initialize();
        inventory.addFp(points, false);
        EventQueue::EventQueueSerializedData events;
        PlantLogicStates logs;
        return GameStateManager::getInstance().saveState({&ScriptManager::getInstance(), &logs, &inventory, &events,
                                                          &PreferencesManager::getInstance(),
                                                          &RewardPanelManager::getInstance()});
    }

    /// From now on the saves and the store lie behind a link, as on a desktop whose home was moved to another disk.
    void reachThroughLink() {
        const std::filesystem::path linked = data.parent_path() / "linked";
        std::filesystem::create_directory_symlink(data, linked);
        data = linked;
        Files::setWritableDirectory(data);
        // The old service goes before a new one opens the same store by its other path.
        service.reset();
        service.emplace(data / "store");
        setFault({});
    }

    int savedPoints() {
        // Reads the points back from disk into the inventory, replacing what the running game
        // held. Loading also lifts the ban on saving that a restore leaves behind.
        EXPECT_EQ(GameStateManager::getInstance().loadState({&Inventory::getInstance()}), ErrorCode::Success);
        return Inventory::getInstance().getFp();
    }

    static auto saveFiles() {
        return std::pair(Files::read(Files::getWritablePath() + "vlta.bin"),
                         Files::read(Files::getWritablePath() + "vltb.bin"));
    }

    void frame() {
        // The manager's own work ends first, then the requests, and the frame after them hands on
        // the results. A run thus advances by frames and not by time, which lets a test stop it at
        // a chosen point.
        BackupManager::getInstance().waitUntilIdle();
        HttpClient::getInstance().waitUntilIdle();
        stage.frames();
    }

    void startBackup() {
        prepareRun();
        BackupManager::getInstance().RegisterBackupData(
            noteProgress(), [this](int code, const std::string& id, const std::string& pass, const std::string& day) {
                codes.push_back(code);
                // A failed run leaves the last good user id, password and date in place for a
                // later restore.
                if (code == BackupResultCode::Success) {
                    std::tie(userId, password, date) = std::tie(id, pass, day);
                }
            });
    }

    void startRestore(const std::string& typedPassword) {
        prepareRun();
        BackupManager::getInstance().RestoreBackupData(userId, typedPassword, noteProgress(),
                                                       [this](int code, const std::string&) { codes.push_back(code); });
    }

    int result() {
        // The loop does not stop at the first code: the remaining frames would bring to light a
        // callback that comes twice. Without any code the result is 0.
        for (int left = 100; left > 0; --left) {
            frame();
        }
        EXPECT_EQ(codes.size(), 1u);
        return codes.empty() ? 0 : codes.front();
    }

    int backUp() { return startBackup(), result(); }
    int restore() { return startRestore(password), result(); }

    // Declared first, so the copy is taken before the members below can change the settings.
    const platform::Settings settingsBefore = platform::settings();
    TestGame game;
    Stage stage;
    platform::RecordingServices device;
    std::filesystem::path data = game.writableDirectory();
    std::optional<service::BuiltInService> service{std::in_place, data / "store"};
    std::vector<HttpRequest> requests;
    std::vector<int> percents;
    std::vector<int> codes;
    std::string userId;
    std::string password;
    std::string date;
    int devices = 0;

private:
    void prepareRun() {
        requests.clear();
        percents.clear();
        codes.clear();
    }

    BackupManager::Progress noteProgress() {
        return [this](int percent, const std::string&) { percents.push_back(percent); };
    }
};

TEST_F(BackupThreads, ABackupMovesToAnotherDeviceOnceAndNothingSavesOverIt) {
    ASSERT_EQ(backUp(), 1000);
    EXPECT_THAT(percents, ElementsAre(5, 20, 30, 40, 50, 100));
    EXPECT_EQ(date, "2030-01-31 13:00");
    // The device that made the backup may not restore it, and is told so without a request.
    EXPECT_EQ(restore(), 1006);
    EXPECT_TRUE(requests.empty());

    changeDevice();
    ASSERT_EQ(restore(), 1000);
    EXPECT_THAT(percents, ElementsAre(5, 30, 40, 50, 80, 90, 100));
    // A restore replaces the files, not the game in memory, which still has its 5 points. Saving
    // is refused until the restored save is loaded, or those 5 would overwrite the 700.
    EXPECT_EQ(Inventory::getInstance().getFp(), 5);
    EXPECT_EQ(save(5), ErrorCode::SaveNotAllowed);
    EXPECT_EQ(savedPoints(), 700);
    EXPECT_TRUE(Inventory::getInstance().getSystemFlag(SystemFlag::RestoredFromBackup));
    EXPECT_EQ(save(701), ErrorCode::Success);
    EXPECT_EQ(restore(), 1006);
}

TEST_F(BackupThreads, ABackupAndItsRestoreWorkWhereTheSavesAndTheStoreAreReachedThroughALink) {
    reachThroughLink();
    ASSERT_EQ(backUp(), 1000);
    changeDevice();
    ASSERT_EQ(restore(), 1000);
    EXPECT_EQ(savedPoints(), 700);
}

TEST_F(BackupThreads, TheNextBackupWaitsAnHourAndKeepsItsUserUntilTheServiceForgetsIt) {
    ASSERT_EQ(backUp(), 1000);
    const std::string firstUser = userId;
    // The border lies at 61 minutes: after 60 minutes and 59 seconds the run is refused, having
    // made one request, and one second later it goes through.
    Clock::advance(60min + 59s);
    EXPECT_EQ(backUp(), 1019);
    EXPECT_EQ(BackupManager::ErrorMessageFromErrorCode(1019), "BACKUP_015");
    EXPECT_EQ(requests.size(), 1u);
    setFault({"/time", {200, "teatime"}});
    EXPECT_EQ(backUp(), 1018);

    Clock::advance(1s);
    setFault({});
    EXPECT_EQ(backUp(), 1000);
    EXPECT_EQ(userId, firstUser);

    Clock::advance(2h);
    // A 401 ends this run but makes the manager give up its user, so the next run is given a new
    // one.
    setFault({"/upload", {401}});
    EXPECT_EQ(backUp(), 401);
    setFault({});
    EXPECT_EQ(backUp(), 1000);
    EXPECT_NE(userId, firstUser);
}

TEST_F(BackupThreads, AFailedBackupLeavesTheLastOneAndTheSaves) {
    ASSERT_EQ(backUp(), 1000);
    // The wait is over, so it cannot hide the faults below. The save changes to 800 while the
    // backup holds 700, which tells the two apart at the end.
    Clock::advance(2h);
    save(800);
    const auto files = saveFiles();
    const auto withFields = [](const std::string& fields) {
        return Fault{"/upload",
                     {200, R"({"pass":"P","target":"https://funglings.invalid/x","params":)" + fields + "}"}};
    };
    // A status of 0 stands for no answer. The fields with a quote, a line break or the form's own
    // boundary would change the form's structure, and the 60,000 brackets would exhaust a parser
    // that recurses without limit. For the image even a 200 is a failure. The `/create` case
    // follows the 401 because that is when a run needs a new user.
    const std::pair<Fault, int> cases[] = {
        {{"/time", {0}}, 1005},
        {{"/manifest", {500}}, 500},
        {{"/manifest", {200, "<html>"}}, 1010},
        {{"/manifest", {200, "[]"}}, 1009},
        {{"/manifest", {200, R"({"ZPS2StoreURLBase":1e999})"}}, 1010},
        {{"/manifest", {200, std::string(60'000, '[')}}, 1010},
        {{"/manifest", {200, R"({"ZPS2StoreURLBase":"file:///etc/"})"}}, 1005},
        {withFields(R"({"size":1})"), 1010},
        {withFields(R"({"a\"; filename=\"b":""})"), 1010},
        {withFields(R"({"a\r\nX: y":""})"), 1010},
        {withFields(R"({"a":"\r\n-----------------------------14737809831466499882746641449"})"), 1010},
        {{"/images/", {0}}, 1002},
        {{"/images/", {200}}, 200},
        {{"/upload", {401}}, 401},
        {{"/create", {200, R"({"key":"123456789"})"}}, 1010},
    };
    for (const auto& [fault, code] : cases) {
        SCOPED_TRACE(fault.piece + " " + fault.answer.body.substr(0, 100));
        setFault(fault);
        EXPECT_EQ(backUp(), code);
        EXPECT_EQ(BackupManager::ErrorMessageFromErrorCode(code), "BACKUP_000");
        EXPECT_EQ(saveFiles(), files);
        EXPECT_EQ(BackupManager::GetBackupCreationDateString(), "2030-01-31 13:00");
    }
    setFault({});
    // Takes the pair that the manager kept instead of the fixture's copy, to show that after all
    // these failures it still opens the backup of 700 points.
    BackupManager::GetBackupedUserInfo(userId, password);
    changeDevice();
    EXPECT_EQ(restore(), 1000);
    EXPECT_EQ(savedPoints(), 700);
}

TEST_F(BackupThreads, TheFormHasTheServersFieldsAndThenTheImage) {
    setFault({"/upload", {200, R"({"pass":"P","target":"https://funglings.invalid/x","params":{"key":"a/b"}})"}});
    // The service does not know this target and answers 404, but the request has been recorded by
    // then and its body can be compared.
    EXPECT_EQ(backUp(), 404);
    const std::string line = "\r\n-----------------------------14737809831466499882746641449";
    // Each boundary brings its own leading line break, the image is the last part, and two more
    // dashes close the form.
    EXPECT_EQ(requests.back().body, line + "\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\na/b" + line +
                                        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"backup.bin\"\r\n"
                                        "Content-Type: application/octet-stream\r\n\r\n" +
                                        std::string(asText(*saveFiles().first)) + line + "--\r\n");
}

TEST_F(BackupThreads, AnOlderFileIsNotUploadedInPlaceOfASaveThatFailed) {
    {
        const FullDisk disk;
        EXPECT_NE(save(800), ErrorCode::Success);
    }
    // The file with 700 points is still there and readable, but the latest save failed, so the run
    // ends before its first request.
    EXPECT_EQ(backUp(), 1001);
    EXPECT_TRUE(requests.empty());
    save(800);
    EXPECT_EQ(backUp(), 1000);
}

TEST_F(BackupThreads, AFailedRestoreLeavesTheSavesAndCanBeTriedAgain) {
    ASSERT_EQ(backUp(), 1000);
    // Copied before the device changes, because saveFiles() then reads the other device's save.
    const std::string image(asText(*saveFiles().first));
    const auto withByte = [&](std::size_t index, char byte) {
        return Fault{"/images/", {200, std::string(image).replace(index, 1, 1, byte)}};
    };
    changeDevice();
    const auto files = saveFiles();
    // The first five faults come from the service or the way to it; the others deliver an image
    // that is refused by its content. The last one is well formed as an image but holds just two
    // bytes, so it fails later, with 1003.
    const std::tuple<Fault, int, const char*> cases[] = {
        {{"/create", {500}}, 500, "BACKUP_000"},
        {{"/download", {401}}, 401, "BACKUP_000"},
        {{"/download", {200, "{"}}, 1010, "BACKUP_000"},
        {{"/download", {200, R"({"url":"file:///etc/passwd"})"}}, 1005, "BACKUP_000"},
        {{"/images/", {0}}, 1005, "BACKUP_000"},
        {{"/images/", {200, ""}}, 2002, "BACKUP_022_"},
        {{"/images/", {200, image.substr(0, image.size() - 1)}}, 2008, "BACKUP_022_"},
        {withByte(70, '?'), 2009, "BACKUP_022_"},
        {withByte(4, 9), 2006, "BACKUP_017_"},
        {{"/images/", {200, std::string(asText(makeImage(hex("01 02"))))}}, 1003, "BACKUP_022_"},
    };
    for (const auto& [fault, code, message] : cases) {
        setFault(fault);
        EXPECT_EQ(restore(), code);
        EXPECT_EQ(BackupManager::ErrorMessageFromErrorCode(code), message);
        EXPECT_EQ(saveFiles(), files) << code;
    }
    setFault({});
    // The quote and the backslash must be escaped in the request: the service has to read them as
    // a wrong password, not as a broken message.
    startRestore("wrong\"\\");
    EXPECT_EQ(result(), 1012);
    EXPECT_EQ(BackupManager::ErrorMessageFromErrorCode(1012), "BACKUP_309");
    {
        const FullDisk disk;
        EXPECT_EQ(restore(), 1003);
    }
    EXPECT_EQ(saveFiles(), files);
    // Neither the broken downloads, the wrong password nor the full disk has used up the backup.
    EXPECT_EQ(restore(), 1000);
}

TEST_F(BackupThreads, QuittingAtAnyFrameEndsTheRunAndLosesNoPassword) {
    // Bound to the length of both runs: 18 frames must be enough for a backup to store its
    // password, as asserted between the loops, but too few for either run to report a code. Adjust
    // it when a run gains or loses a step.
    constexpr int FramesOfWork = 18;
    const auto quitAfter = [&](int frames) {
        while (frames-- > 0) {
            frame();
        }
        HttpClient::getInstance().abortAll();
        stage.director.shutdown();
        BackupManager::destroyInstance();
        EXPECT_TRUE(codes.empty());
    };
    for (int frames = 0; frames <= FramesOfWork; ++frames) {
        changeDevice();
        startBackup();
        quitAfter(frames);
        BackupManager::GetBackupedUserInfo(userId, password);
        // Password and time stamp are kept together or not at all, wherever the run was cut off.
        EXPECT_EQ(password.empty(), BackupManager::GetTimeStamp().empty());
    }
    ASSERT_FALSE(password.empty());
    for (int frames = 0; frames <= FramesOfWork; ++frames) {
        changeDevice();
        startRestore(password);
        quitAfter(frames);
        EXPECT_TRUE(BackupManager::IsRestorable());
    }
    // Succeeds after 19 interrupted restores, so none of them consumed the backup.
    EXPECT_EQ(restore(), 1000);
}

TEST_F(BackupThreads, GoesOnlyToAServerWhoseCertificateIsTrusted) {
    const TestCertificate certificate;
    const TestCertificate another;
    // Keeps its store in a folder of its own, apart from that of the built-in service.
    service::Service remote(game.writableDirectory() / "remote", {});
    const service::TlsServer server(remote, {"127.0.0.1", 0, certificate.file(), certificate.keyFile()});
    platform::settings().backupManifestUrl = fmt::format("https://127.0.0.1:{}/manifest/prod.json", server.port());

    // Another certificate's file does not vouch for this server. The run then ends with 1005, the
    // same code as for a request without an answer.
    for (const std::string& trusted : {std::string(), another.file()}) {
        HttpClient::getInstance().setCaFile(trusted);
        EXPECT_EQ(backUp(), 1005);
    }
    HttpClient::getInstance().setCaFile(certificate.file());
    ASSERT_EQ(backUp(), 1000);
    changeDevice();
    EXPECT_EQ(restore(), 1000);
    EXPECT_EQ(savedPoints(), 700);
}

using Backup = BackupThreads;

TEST_F(Backup, SecretsLiveInTheCredentialStoreAndReachOnlyTheMail) {
    game.setString("BACKUP_MAIL_SUBJECT", "Backup");
    game.setString("BACKUP_MAIL_BODY", "{} {} {}");
    KeyValueStore& values = KeyValueStore::getInstance();
    values.setString(BackupManager::BACKUPED_PASSWORD_KEY, "ABCDEFGHJKLM");
    // Without a user id no mail goes out, but the call already moves the password out of the plain
    // values. The later mail still contains it, in groups of four.
    BackupManager::SendBackupedUserInfoViaEMail();
    EXPECT_TRUE(device.activity->mails.empty());
    EXPECT_EQ(values.getString(BackupManager::BACKUPED_PASSWORD_KEY), "");
    values.setString(BackupManager::BACKUPED_USER_ID_KEY, "123456789");
    BackupManager::SendBackupedUserInfoViaEMail();
    EXPECT_EQ(device.activity->mails.at(0).body, "123.456.789 ABCD-EFGH-JKLM <no data>");

    ASSERT_EQ(backUp(), 1000);
    const std::string token = platform::credentials().read(BackupManager::TOKEN_KEY).value();
    std::string written;
    // Looks at the files directly in this folder and not in subfolders, which leaves out the
    // service's own store. Finding the user id proves that the search reaches the stored values;
    // without that, the two searches below would prove nothing.
    for (const auto& entry : std::filesystem::directory_iterator(game.writableDirectory())) {
        written += entry.is_regular_file() ? asText(*Files::read(entry.path().string())) : "";
    }
    EXPECT_THAT(written, testing::HasSubstr(userId));
    EXPECT_EQ(written.find(password), written.npos);
    EXPECT_EQ(written.find(token), written.npos);
}

TEST_F(Backup, TheDateFallsBackFromTheDevicesStampToTheServers) {
    // A readable device stamp wins and is shown in local time, here an hour ahead of UTC. One that
    // is no number or lies beyond any date gives way to the server's, which is shown as written.
    // That one may have fractions of a second, but no trailing line break, single digits or month
    // 13.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "2020-01-02T03:04:05Z", "1970-01-01 01:00"},
        {"soon", "2020-01-02T03:04:05.678Z", "2020-01-02 03:04"},
        {"9223372036854775807", "2020-01-02T03:04:05Z", "2020-01-02 03:04"},
        {"", "2020-01-02T03:04:05Z\n", "<no data>"},
        {"", "2020-1-2T3:4:5Z", "<no data>"},
        {"", "2020-13-02T03:04:05Z", "<no data>"},
    };
    for (const auto& [local, server, shown] : cases) {
        KeyValueStore::getInstance().setString(BackupManager::LOCAL_TIME_STAMP_KEY, local);
        KeyValueStore::getInstance().setString(BackupManager::TIME_STAMP_KEY, server);
        EXPECT_EQ(BackupManager::GetBackupCreationDateString(), shown) << local << " " << server;
    }
}

}  // namespace
