#pragma once

#include <functional>
#include <list>
#include <string>

#include "app/backup/BackupRecords.h"
#include "app/backup/BackupResultCode.h"
#include "foundation/Singleton.h"

/// Backs the save up to the service and restores it from there, each on a worker thread. Every operation and every
/// callback belongs to the main thread. A run that is under way when the manager goes is dropped without a word.
class BackupManager : public Singleton<BackupManager>, public BackupRecords {
public:
    /// May be empty.
    using Progress = std::function<void(int percent, const std::string& stepName)>;
    /// Each hears a BackupResultCode exactly once; that may be before the call that started the run returns.
    using BackupDone =
        std::function<void(int code, const std::string& userId, const std::string& password, const std::string& date)>;
    using RestoreDone = std::function<void(int code, const std::string& address)>;

    BackupManager();
    ~BackupManager() override;

    /// Uploads the newest save file.
    void RegisterBackupData(const Progress& progress, const BackupDone& done);
    /// Writes the backup as the next save file. Nothing else is saved from then on until the game has loaded it.
    void RestoreBackupData(const std::string& userId, const std::string& password, const Progress& progress,
                           const RestoreDone& done);

    /// The id of the message that explains a failure.
    static std::string ErrorMessageFromErrorCode(int code);
    /// Opens that message, with the code in it.
    static void showErrorMessage(int code);
    /// Opens the mail composer with the last backup's id, password and date, if there is one.
    static void SendBackupedUserInfoViaEMail();

    /// Blocks until every run waits for the main thread, so that simulated frames do not outrun them.
    void waitUntilIdle();

private:
    struct Run;

    /// Takes the steps on a worker and, after a pause, hands their result to `finish` on the main thread.
    template <class Steps, class Finish>
    void start(const Progress& progress, Steps steps, Finish finish);
    void finishAfterPause(std::list<Run>::iterator run);

    std::list<Run> runs_;
};
