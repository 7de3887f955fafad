#pragma once

/// How a backup, a restore or one of their steps ended. Players see the number. Besides these, it may be an HTTP
/// status that a step did not expect.
namespace BackupResultCode {

inline constexpr int Success = 1000;
inline constexpr int NoSaveImage = 1001;
inline constexpr int UploadUnanswered = 1002;
inline constexpr int ImageNotRestored = 1003;  ///< it did not load, or could not be written
inline constexpr int NoStoredUser = 1004;
inline constexpr int Unanswered = 1005;
inline constexpr int RestoreRefused = 1006;  ///< this device has made a backup or taken a restore
inline constexpr int AnswerNotAnObject = 1009;
inline constexpr int BadAnswerMember = 1010;
inline constexpr int NoSuchBackup = 1012;
inline constexpr int PreviousStampUnreadable = 1017;
inline constexpr int ServerTimeUnreadable = 1018;
inline constexpr int TooSoon = 1019;
inline constexpr int NotStarted = 1020;
/// Plus the rktlib::ErrorCode of the image's integrity check.
inline constexpr int DamagedImage = 2000;
inline constexpr int LastDamagedImage = 2998;

}  // namespace BackupResultCode
