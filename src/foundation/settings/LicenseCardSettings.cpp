/*
 * Checks and stores what the player puts on the card. A nickname passes or fails by its estimated
 * display width before anything is stored, and a changed favourite is reported to analytics.
 * Loading a save writes the fields directly, so neither the check nor the event runs then.
 */
#include "foundation/settings/LicenseCardSettings.h"

#include "foundation/analytics/AnalyticsUtils.h"

namespace {

constexpr double AsciiWidth = 0.666;
constexpr float MinNicknameWidth = 1.5f;
constexpr float MaxNicknameWidth = 6.0f;

bool isAscii(char byte) {
    return (byte & 0x80) == 0;
}

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

float measureWidth(std::string_view text) {
    float width = 0;
    bool isInWideCharacter = false;
    for (const char byte : text) {
        // A lead byte counts 1 and the continuation bytes behind it nothing. A continuation byte
        // straight after ASCII has no lead byte and is counted as a wide character itself.
        if (!isInWideCharacter || !isContinuation(byte)) {
            isInWideCharacter = !isAscii(byte);
            width = static_cast<float>(width + (isInWideCharacter ? 1.0 : AsciiWidth));
        }
    }
    return width;
}

}  // namespace

bool LicenseCardSettings::setNickname(const std::string& nickname) {
    if (!isEligibleNickname(nickname)) {
        return false;
    }
    nickname_ = nickname;
    return true;
}

void LicenseCardSettings::setFavoriteFungling(std::uint32_t woodId, int entryNumber) {
    // Choosing the same favourite again sends no event.
    if (getFavoriteFungling() == std::pair(woodId, entryNumber)) {
        return;
    }
    favoriteWoodId_ = woodId;
    favoriteEntryNumber_ = entryNumber;
    rktlib::AnalyticsUtils::sendFavoriteFunglingEvent(woodId, entryNumber);
}

LicenseCardSettings::NicknameEligibility LicenseCardSettings::checkNicknameEligibility(std::string_view text) {
    const float width = measureWidth(text);
    // Two ASCII letters measure about 1.33 and are too short, three about 2.0; nine measure about
    // 5.99 and still fit, ten do not.
    if (width < MinNicknameWidth) {
        return NicknameEligibility::TooShort;
    }
    return width > MaxNicknameWidth ? NicknameEligibility::TooLong : NicknameEligibility::Valid;
}

bool LicenseCardSettings::isEligibleNickname(std::string_view text) {
    return checkNicknameEligibility(text) == NicknameEligibility::Valid;
}
