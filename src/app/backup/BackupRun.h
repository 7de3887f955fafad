#pragma once

#include <functional>
#include <string>

#include "app/backup/BackupRequests.h"
#include "engine/io/Files.h"

/// The server's share of one backup or restore, step by step up to the first that fails. It is made on the main
/// thread, where it reads the records, and then belongs to a worker thread, where it touches nothing of the game.
class BackupRun {
public:
    /// Called on the worker thread.
    using Report = std::function<void(int percent, const char* stepName)>;

    struct Backup {
        int code = 0;
        std::string userId;
        std::string password;
        std::string date;
    };

    struct Download {
        int code = 0;
        std::string address;
        engine::Bytes image;  ///< intact, or empty
    };

    BackupRun();

    Backup RegisterBackupDataThread(BackupRequests requests, const Report& report, const engine::Bytes& image);
    Download RestoreBackupDataThread(BackupRequests requests, const Report& report, const std::string& userId,
                                     const std::string& password);

private:
    int checkInterval(const std::string& now) const;
    int findService(BackupRequests& requests, const Report& report, const char* newUserStepName);

    std::string previousStamp_;
    std::string userId_;
    std::string token_;
    std::string apiBase_;
};
