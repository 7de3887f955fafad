#pragma once

#include <cstdint>
#include <string>

/// What backups leave on the device: its own user of the service, the last backup's id, password and time, and two
/// flags. The token and the password live in the credential store, the rest in the key-value store.
/// The Save and Discard operations post their write and are safe on any thread; the others belong to the main thread.
class BackupRecords {
public:
    static constexpr const char* USER_ID_KEY = "BackupManager_user_id_key_prod";
    static constexpr const char* TOKEN_KEY = "BackupManager_token_key_prod";
    static constexpr const char* USER_ID_AND_TOKEN_HASH_KEY = "BackupManager_user_id_and_token_hash_key_prod";
    static constexpr const char* TIME_STAMP_KEY = "BackupManager_time_stamp_key";
    static constexpr const char* LOCAL_TIME_STAMP_KEY = "BackupManager_local_time_stamp_key";
    static constexpr const char* BACKUPED_USER_ID_KEY = "BackupManager_backuped_user_key";
    static constexpr const char* BACKUPED_PASSWORD_KEY = "BackupManager_backuped_password";
    static constexpr const char* RESTORED_OR_BACKUPED_KEY = "BackupManager_restored_or_backuped_key";
    static constexpr const char* CREATING_BACKUP_KEY = "BackupManager_creating_backup";

    static constexpr std::size_t CORRECT_USER_ID_SIZE = 9;
    static constexpr std::size_t CORRECT_PASSWORD_SIZE = 12;
    static constexpr const char* USER_ID_DELIMITER = ".";
    static constexpr const char* PASSWORD_DELIMITER = "-";
    /// The id and the password are each shown, and typed, in this many groups.
    static constexpr std::size_t GroupCount = 3;

    /// A BackupResultCode; both texts are empty unless they fit the stored check value.
    static int LoadUserInfoFromUserDefaults(std::string& userId, std::string& token);
    static void SetUserInfoToUserDefaults(const std::string& userId, const std::string& token);
    static void SaveUserInfo(const std::string& userId, const std::string& token);
    /// Makes the next run ask the service for a new user.
    static void DiscardUserInfoFromUserDefaults();

    static void SaveTimeStampToUserDefaults(const std::string& stamp);
    static void SaveLocalTimeStampToUserDefaults(std::int64_t seconds);
    /// The server's time of the last backup; empty before the first.
    static std::string GetTimeStamp();
    static std::string GetBackupCreationDateString();

    static void SetBackupedUserInfo(const std::string& userId, const std::string& password);
    static void SaveBackupedUserInfo(const std::string& userId, const std::string& password);
    /// Both are empty unless both are stored.
    static void GetBackupedUserInfo(std::string& userId, std::string& password);
    static void GetBackupedUserInfoForDisplay(std::string& userId, std::string& password);
    /// "123.456.789" and "ABCD-EFGH-JKLM"; a pair of other lengths stays as it is.
    static void ConvertBackupedUserInfoToDelimited(std::string& userId, std::string& password);

    /// True until this device has made a backup or taken a restore.
    static bool IsRestorable();
    static void SetRestoredOrBackupedFlag(bool value);
    static void SaveRestoredOrBackupedFlag(bool value);
    static void SaveCreatingBackupFlag(bool value);
};
