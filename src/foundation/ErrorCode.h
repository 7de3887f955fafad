#pragma once

namespace rktlib {

/// The result of saving, loading or checking a save image. The numbers appear in logs and error messages.
enum class ErrorCode {
    Success = 0,
    OutOfMemory = 1,
    ImageTooShort = 2,
    BadMagic = 4,
    BadHeaderChecksum = 5,
    BadVersion = 6,
    BodyLengthMismatch = 8,
    BodyDigestMismatch = 9,
    UnpackFailed = 11,
    PackFailed = 12,
    OpenFailed = 13,
    ShortRead = 14,
    WriteFailed = 15,
    CloseFailed = 16,
    SaveNotAllowed = 17,
    NoValidSaveFile = 18,
    BlockNotPresent = 19,
};

}  // namespace rktlib
