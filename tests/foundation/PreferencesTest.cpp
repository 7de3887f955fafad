/*
 * Loads, changes and saves settings, with save bodies written as hexadecimal text so that exact
 * bytes can be compared. Loading only fills the record; applySystemSettings passes it on to
 * language, volume and rotation, and the recording services show what reached the device. The
 * volume steps reach the device without that call.
 */
#include <gmock/gmock.h>

#include "foundation/SaveFixture.h"
#include "foundation/settings/PreferencesManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "support/TestGame.h"

using rktlib::ErrorCode;
using testing::ElementsAre;

namespace {

const std::string Tag = "CE 46 45 52 50 ";
const std::string DefaultRecord = "92  95 00 04 04 00 00  93 A0 00 01";

class Preferences : public testing::Test {
protected:
    // The members are built before this body runs, so the sound manager starts with the recording
    // services in place.
    Preferences() { rktlib::SoundManager::getInstance().initialize(); }

    TestGame game;
    platform::RecordingServices device;
    PreferencesManager preferences;
};

TEST_F(Preferences, ALoadedRecordIsAppliedOnRequestAndSavedAsItWas) {
    // 0C is a music volume of 12. The top step is 8, so it is applied as 1.0, while 02 gives 2 / 8
    // = 0.25. The saved record keeps the 12 all the same.
    const std::string record = "92  95 01 0C 02 01 02  93 A3 50 69 70 03 02";
    ASSERT_EQ(loadBody(Tag + record, preferences), ErrorCode::Success);
    EXPECT_EQ(LocalizeManager::getInstance().getLangCode(), "en");

    preferences.applySystemSettings();

    EXPECT_EQ(LocalizeManager::getInstance().getLangCode(), "ja");
    EXPECT_EQ(device.audio->volumes.at("bgm"), 1.0f);
    EXPECT_EQ(device.audio->volumes.at("se"), 0.25f);
    EXPECT_EQ(device.activity->rotationSettings().type, platform::RotationSettings::Type::Landscape);
    EXPECT_EQ(preferences.getLicenseCardSettings().getFavoriteFungling(), std::pair(3u, 2));
    EXPECT_EQ(packRecord(preferences), hex(record));
}

TEST_F(Preferences, WhatASaveLacksOrSpoilsKeepsItsDefault) {
    const struct {
        std::string body;
        ErrorCode result;
        std::string record;
    } cases[] = {
        {Tag + "92  92 03 07  91 A3 50 69 70", ErrorCode::Success, "92  95 03 07 04 00 00  93 A3 50 69 70 00 01"},
        {"", ErrorCode::Success, DefaultRecord},
        {Tag + "92  92 03 07  05", ErrorCode::UnpackFailed, DefaultRecord},
    };
    // One object serves all the cases, so the second shows that a load first returns to the
    // defaults: 03 07 from the first is gone. In the third the settings array is readable, but the
    // bad element after it discards them too.
    for (const auto& test : cases) {
        EXPECT_EQ(loadBody(test.body, preferences), test.result) << test.body;
        EXPECT_EQ(packRecord(preferences), hex(test.record)) << test.body;
    }
}

TEST_F(Preferences, VolumesStopAtTheirEnds) {
    loadBody(Tag + "91 93 00 0C 01", preferences);

    // The stored 12 counts as 8, so down and up give 7 and then 8.
    preferences.turnDownBgmVolume();
    preferences.turnUpBgmVolume();
    preferences.turnDownSeVolume();
    preferences.turnDownSeVolume();

    EXPECT_EQ(preferences.getBgmVolume(), 8);
    EXPECT_EQ(preferences.getSeVolume(), 0);
    EXPECT_EQ(device.audio->volumes.at("se"), 0.0f);
}

TEST_F(Preferences, TheMusicChoiceSkipsLockedAndMissingTracks) {
    game.set("gd/bl.bin", R"({entries: [{id: 0, unlock_flag: -1}, {id: 1, unlock_flag: 50, file_name: "second"},
                                        {id: 2, unlock_flag: -1}, {id: 3, unlock_flag: 51}, {id: 9, unlock_flag: -1}]})");
    game.writeAsset("audio/bgm/second.ogg", "music");
    std::vector<int> chosen;
    // From 0, track 1 is locked, so 2 is next. From 2 the walk passes the locked 3 and wraps to 0
    // without stopping at 9, although 9 is unlocked.
    for (const bool forward : {true, true, false, false}) {
        forward ? preferences.setBgmToNext() : preferences.setBgmToPrev();
        chosen.push_back(preferences.getBgmIndex());
    }
    EXPECT_THAT(chosen, ElementsAre(2, 0, 2, 0));

    // With flag 50 set, the step from 0 lands on 1. Choosing a track does not start it; playBgm
    // does.
    Inventory::getInstance().setSystemFlag(50, true);
    preferences.setBgmToNext();
    EXPECT_EQ(device.audio->music, "");
    preferences.playBgm();
    EXPECT_EQ(device.audio->music, "audio/bgm/second.ogg");
}

TEST_F(Preferences, OnlyANewFavouriteIsReported) {
    auto& card = preferences.getLicenseCardSettings();
    // This pair equals the default favourite, so it sends no event.
    card.setFavoriteFungling(0, 1);
    card.setFavoriteFungling(1, 3);
    card.setFavoriteFungling(1, 3);

    EXPECT_THAT(device.analytics->events,
                ElementsAre(platform::RecordingAnalytics::Event{
                    "set_favorite", {{"fungling_name", "種6"}, {"kit_name", "原木1"}, {"favorite", "種6_原木1"}}}));
}

TEST(Nicknames, AreStoredOnlyWhenTheirWidthFits) {
    using enum LicenseCardSettings::NicknameEligibility;
    // The results agree with a width of 2 for a Latin letter and 3 for a kana, with 5 to 18
    // allowed: nine letters and six kana both come to 18, while five kana and two letters make 19.
    const std::pair<std::string, LicenseCardSettings::NicknameEligibility> cases[] = {
        {"", TooShort},
        {"ab", TooShort},
        {"abc", Valid},
        {"abcdefghi", Valid},
        {"abcdefghij", TooLong},
        {"き", TooShort},
        {"きa", Valid},
        {"きのこきのこ", Valid},
        {"きのこきのこき", TooLong},
        {"きのこきのab", TooLong},
    };
    for (const auto& [nickname, eligibility] : cases) {
        LicenseCardSettings card;
        card.setNickname("Pip");
        EXPECT_EQ(LicenseCardSettings::checkNicknameEligibility(nickname), eligibility) << nickname;
        EXPECT_EQ(card.setNickname(nickname), eligibility == Valid);
        EXPECT_EQ(card.getNickname(), eligibility == Valid ? nickname : "Pip");
    }
}

}  // namespace
