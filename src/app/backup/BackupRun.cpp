/*
 * Runs a backup or a restore against the service as a chain of steps that stops at the first code
 * other than Success. The constructor takes a snapshot of the stored stamp and user; the steps
 * then hand data on through the members and the locals they capture, so their order matters.
 * findService must precede the steps that use apiBase_ or token_. Results go back as plain
 * structs, and records are written through the posting Save operations, as the steps run on a
 * worker thread.
 */
#include "app/backup/BackupRun.h"

#include "app/backup/BackupRecords.h"
#include "app/backup/BackupResultCode.h"
#include "app/backup/BackupTimes.h"
#include "engine/base/Clock.h"
#include "foundation/save/GameStateKeeper.h"

using namespace engine;
using namespace BackupResultCode;

namespace {

constexpr int MinutesBetweenBackups = 60;

/// The code of the first step that fails; the steps after it are not taken.
template <class... Steps>
int takeSteps(const Steps&... steps) {
    // The && fold stops at the first code that is not Success, and code keeps it: if two steps
    // give 1000 and 1019, the result is 1019 and a third is not called. NotStarted survives only
    // when there are no steps at all.
    int code = NotStarted;
    (void)(((code = steps()) == Success) && ...);
    return code;
}

int checkIntegrity(const std::string& image) {
    const auto error = GameStateKeeper::checkStateImageIntegrity(asBytes(image));
    // The sum keeps the cause visible in the one number: an error with the value 3 is reported as
    // 2003.
    return error == rktlib::ErrorCode::Success ? Success : DamagedImage + static_cast<int>(error);
}

}  // namespace

BackupRun::BackupRun() : previousStamp_(BackupRecords::GetTimeStamp()) {
    // The result code is not needed: a failed load leaves both texts empty, and findService goes
    // by the empty token.
    BackupRecords::LoadUserInfoFromUserDefaults(userId_, token_);
}

BackupRun::Backup BackupRun::RegisterBackupDataThread(BackupRequests requests, const Report& report,
                                                      const Bytes& image) {
    BackupRecords::SaveCreatingBackupFlag(true);
    report(20, "BACKUP_REGISTER_2");
    std::string now;
    std::string password;
    BackupRequests::UploadParams params;
    // The interval is checked before findService, so a backup that comes too soon creates no user
    // and uploads nothing.
    const int code = takeSteps([&] { return requests.GetTimeStampFromServer(now); },  //
                               [&] { return checkInterval(now); },
                               [&] { return findService(requests, report, "BACKUP_REGISTER_3"); },
                               [&] {
                                   report(40, "BACKUP_REGISTER_4");
                                   return requests.GetUploadParamsFromServer(apiBase_, token_, params, password);
                               },
                               [&] {
                                   report(50, "BACKUP_REGISTER_5");
                                   return requests.UploadDataToServer(params, image);
                               });
    if (code != Success) {
        return {code};
    }
    report(100, "BACKUP_REGISTER_7");
    // Kept before the stamp: a game that quits from here on must not lose the only password and then refuse a new one.
    BackupRecords::SaveBackupedUserInfo(userId_, password);
    // This is the server's time from before the upload, and the next run's checkInterval measures
    // from it; the device's clock below serves only for display.
    BackupRecords::SaveTimeStampToUserDefaults(now);
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(Clock::now()).time_since_epoch().count();
    BackupRecords::SaveLocalTimeStampToUserDefaults(seconds);
    BackupRecords::SaveRestoredOrBackupedFlag(true);
    return {code, userId_, password, get_local_time_string_from_seconds(seconds)};
}

BackupRun::Download BackupRun::RestoreBackupDataThread(BackupRequests requests, const Report& report,
                                                       const std::string& userId, const std::string& password) {
    std::string address;
    std::string image;
    const int code = takeSteps([&] { return findService(requests, report, "BACKUP_RESTORE_2"); },
                               [&] {
                                   report(40, "BACKUP_RESTORE_3");
                                   return requests.GetDownloadURLFromServer(apiBase_, userId, password, address);
                               },
                               [&] {
                                   report(50, "BACKUP_RESTORE_4");
                                   return requests.DownloadDataFromServer(address, image);
                               },
                               [&] {
                                   report(80, "BACKUP_RESTORE_5");
                                   report(90, "BACKUP_RESTORE_6");
                                   return checkIntegrity(image);
                               });
    if (code != Success) {
        // The address goes back even on failure, and is empty if the run ended before it was
        // known. The image is held back, as it may be incomplete or damaged.
        return {code, address};
    }
    report(100, "BACKUP_RESTORE_7");
    return {code, address, Bytes(image.begin(), image.end())};
}

int BackupRun::checkInterval(const std::string& now) const {
    const int code = IsIntervalsElapsed(previousStamp_, now, MinutesBetweenBackups);
    // Without a readable stamp, as before the first backup, there is nothing to wait for.
    return code == PreviousStampUnreadable ? Success : code;
}

/// Learns where the operations are, and gives this device a user if it has none.
int BackupRun::findService(BackupRequests& requests, const Report& report, const char* newUserStepName) {
    int code = requests.GetZPS2StoreURLBaseFromServer(apiBase_);
    if (code != Success || !token_.empty()) {
        return code;
    }
    report(30, newUserStepName);
    code = requests.GetUserInfoFromServer(apiBase_, userId_, token_);
    if (code == Success) {
        // Saved at once, so that a later step's failure does not cost the device its new user.
        BackupRecords::SaveUserInfo(userId_, token_);
    }
    return code;
}
