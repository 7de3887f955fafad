#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/save/Msgpack.h"

/// The nickname and the favourite Fungling on the player card.
class LicenseCardSettings {
public:
    enum class NicknameEligibility { Valid = 0, TooShort = 1, TooLong = 2 };

    const std::string& getNickname() const { return nickname_; }
    /// Keeps the old nickname, and returns false, when the new one is not eligible.
    bool setNickname(const std::string& nickname);

    /// The wood's id and the entry number in its encyclopedia list.
    std::pair<std::uint32_t, int> getFavoriteFungling() const { return {favoriteWoodId_, favoriteEntryNumber_}; }
    void setFavoriteFungling(std::uint32_t woodId, int entryNumber);

    /// Goes by width: three to nine ASCII characters, two to six others, or a mixture. The text is UTF-8.
    static NicknameEligibility checkNicknameEligibility(std::string_view text);
    static bool isEligibleNickname(std::string_view text);

    MSGPACK_DEFINE(nickname_, favoriteWoodId_, favoriteEntryNumber_);

private:
    std::string nickname_;
    std::uint32_t favoriteWoodId_ = 0;
    std::int32_t favoriteEntryNumber_ = 1;
};
