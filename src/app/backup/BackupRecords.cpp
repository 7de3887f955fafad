/*
 * Stores and reads the traces of backups under fixed keys, dividing them between the key-value
 * store and the platform's credential store. Writes that may start on a worker thread go through
 * post(), while reads go straight to the stores. Values that belong together are checked when
 * read: the service user counts only if its hash fits, and the last backup's id and password only
 * if neither is empty. Blanking one part is therefore enough to make a record unusable.
 */
#include "app/backup/BackupRecords.h"

#include <charconv>

#include <fmt/ranges.h>

#include "app/backup/BackupResultCode.h"
#include "app/backup/BackupTimes.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "foundation/save/GameStateHeader.h"
#include "platform/Services.h"

using namespace engine;

namespace {

KeyValueStore& values() {
    return KeyValueStore::getInstance();
}

// Callers capture their arguments by value, because the write may run after the strings they were
// given are gone.
void post(std::function<void()> write) {
    Director::getInstance().getScheduler().runOnMainThread(std::move(write));
}

void writeText(const char* key, const std::string& text) {
    values().setString(key, text);
    values().flush();
}

void writeFlag(const char* key, bool value) {
    values().setBool(key, value);
    values().flush();
}

/// Earlier versions kept the credentials in the key-value store; the first read moves them.
std::string readCredential(const char* name) {
    if (const auto secret = platform::credentials().read(name)) {
        return *secret;
    }
    // The old copy is removed only once the credential store has accepted the secret; if that
    // write fails, the copy stays for the next read to try again.
    const std::string secret = values().getString(name);
    if (!secret.empty() && platform::credentials().write(name, secret)) {
        values().remove(name);
        values().flush();
    }
    return secret;
}

std::string MakeHashTargetString(const std::string& userId, const std::string& token) {
    return userId + ":" + token;
}

// Two hex digits for each hash byte, so 0x0a gives "0a" and not "a". Stored check values are
// compared as this text, so another format would no longer match them.
std::string CalcHash(const std::string& text) {
    return text.empty() ? "" : fmt::format("{:02x}", fmt::join(GameStateHeader::getSha1Hash(asBytes(text)), ""));
}

bool IsHashMatched(const std::string& target, const std::string& stored) {
    return !stored.empty() && CalcHash(target) == stored;
}

std::string deviceDateOf(const std::string& stamp) {
    std::int64_t seconds = 0;
    const bool isNumber = std::from_chars(stamp.data(), stamp.data() + stamp.size(), seconds).ec == std::errc();
    return isNumber ? get_local_time_string_from_seconds(seconds) : "";
}

void delimit(std::string& text, const char* delimiter) {
    // Inserting from the last group back keeps the earlier positions valid. "123456789" has a
    // group size of 3, takes a delimiter at 6 and then at 3, and becomes "123.456.789".
    const std::size_t groupSize = text.size() / BackupRecords::GroupCount;
    for (std::size_t group = BackupRecords::GroupCount - 1; group > 0; --group) {
        text.insert(group * groupSize, delimiter);
    }
}

}  // namespace

int BackupRecords::LoadUserInfoFromUserDefaults(std::string& userId, std::string& token) {
    userId = values().getString(USER_ID_KEY);
    token = readCredential(TOKEN_KEY);
    // The check value also serves as an off switch: DiscardUserInfoFromUserDefaults blanks it, and
    // an empty one never matches, even with the id and token still stored.
    if (userId.empty() || token.empty() ||
        !IsHashMatched(MakeHashTargetString(userId, token), values().getString(USER_ID_AND_TOKEN_HASH_KEY))) {
        userId.clear();
        token.clear();
        return BackupResultCode::NoStoredUser;
    }
    return BackupResultCode::Success;
}

void BackupRecords::SetUserInfoToUserDefaults(const std::string& userId, const std::string& token) {
    // If the token could not be kept, the hash below is still that of the new one, so the next
    // load finds a mismatch and reports NoStoredUser rather than pairing the id with an older
    // token.
    platform::credentials().write(TOKEN_KEY, token);
    values().setString(USER_ID_KEY, userId);
    writeText(USER_ID_AND_TOKEN_HASH_KEY, CalcHash(MakeHashTargetString(userId, token)));
}

void BackupRecords::SaveUserInfo(const std::string& userId, const std::string& token) {
    post([=] { SetUserInfoToUserDefaults(userId, token); });
}

void BackupRecords::DiscardUserInfoFromUserDefaults() {
    post([] { writeText(USER_ID_AND_TOKEN_HASH_KEY, ""); });
}

void BackupRecords::SaveTimeStampToUserDefaults(const std::string& stamp) {
    post([=] { writeText(TIME_STAMP_KEY, stamp); });
}

void BackupRecords::SaveLocalTimeStampToUserDefaults(std::int64_t seconds) {
    post([=] { writeText(LOCAL_TIME_STAMP_KEY, std::to_string(seconds)); });
}

std::string BackupRecords::GetTimeStamp() {
    return values().getString(TIME_STAMP_KEY);
}

std::string BackupRecords::GetBackupCreationDateString() {
    std::string date = deviceDateOf(values().getString(LOCAL_TIME_STAMP_KEY));
    if (date.empty()) {
        date = get_local_time_string_from_utc_time_string(GetTimeStamp());
    }
    return date.empty() ? "<no data>" : date;
}

void BackupRecords::SetBackupedUserInfo(const std::string& userId, const std::string& password) {
    // The previous password opens nothing any more, so it must not be shown in place of one that could not be kept.
    const bool isKept = platform::credentials().write(BACKUPED_PASSWORD_KEY, password);
    // A blank id is enough to hide the pair, as GetBackupedUserInfo then clears both texts.
    writeText(BACKUPED_USER_ID_KEY, isKept ? userId : "");
}

void BackupRecords::SaveBackupedUserInfo(const std::string& userId, const std::string& password) {
    post([=] { SetBackupedUserInfo(userId, password); });
}

void BackupRecords::GetBackupedUserInfo(std::string& userId, std::string& password) {
    userId = values().getString(BACKUPED_USER_ID_KEY);
    password = readCredential(BACKUPED_PASSWORD_KEY);
    if (userId.empty() || password.empty()) {
        userId.clear();
        password.clear();
    }
}

void BackupRecords::GetBackupedUserInfoForDisplay(std::string& userId, std::string& password) {
    GetBackupedUserInfo(userId, password);
    ConvertBackupedUserInfoToDelimited(userId, password);
}

void BackupRecords::ConvertBackupedUserInfoToDelimited(std::string& userId, std::string& password) {
    // The sizes are those of the plain texts, 9 and 12. A delimited pair has 11 and 14, so a
    // second call changes nothing.
    if (userId.size() == CORRECT_USER_ID_SIZE && password.size() == CORRECT_PASSWORD_SIZE) {
        delimit(userId, USER_ID_DELIMITER);
        delimit(password, PASSWORD_DELIMITER);
    }
}

bool BackupRecords::IsRestorable() {
    return !values().getBool(RESTORED_OR_BACKUPED_KEY);
}

void BackupRecords::SetRestoredOrBackupedFlag(bool value) {
    writeFlag(RESTORED_OR_BACKUPED_KEY, value);
}

void BackupRecords::SaveRestoredOrBackupedFlag(bool value) {
    post([=] { SetRestoredOrBackupedFlag(value); });
}

void BackupRecords::SaveCreatingBackupFlag(bool value) {
    post([=] { writeFlag(CREATING_BACKUP_KEY, value); });
}
