/*
 * Drives a sound manager against recording services, so that tests can read back which effects and
 * music were played and how loud. The fixture only writes a bank and two music files; each test
 * calls initialize itself before it loads or plays, and content problems collect in a list that
 * take() hands over.
 */
#include <gmock/gmock.h>

#include "foundation/Hash.h"
#include "foundation/sound/SoundManager.h"
#include "platform/recording/RecordingServices.h"
#include "support/ContentFaults.h"
#include "support/SoundAssets.h"
#include "support/TestGame.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        game.writeAsset("bank", soundBank({"Select", "Buy"}));
        game.writeAsset("a.ogg");
        game.writeAsset("b.ogg");
    }

    TestGame game;
    platform::RecordingServices device;
    rktlib::SoundManager sound;
    ContentFaults faults;
};

TEST_F(SoundManagerTest, DoesNothingWhenTheKitDoesNotStart) {
    // This kit does not start, and it has to be in place before initialize. Even the missing music
    // file below then goes unreported.
    platform::services().audio = std::make_shared<platform::AudioKit>();
    sound.initialize();
    sound.loadBank("bank");
    sound.playSe("Select");
    sound.playBgm("missing.ogg");
    sound.setBgmVolume(1);
    sound.setSeVolume(1);
    sound.suspend();
    EXPECT_THAT(faults.take(), IsEmpty());
}

TEST_F(SoundManagerTest, PlaysEffectsByNameOrHashAndReportsUnknownOnes) {
    sound.initialize();
    sound.loadBank("bank");
    sound.playSe("Buy");
    sound.playSe(rktlib::fnv1Hash("Select"));
    sound.playSe("Boom");
    sound.setSeVolume(0.25f);
    EXPECT_THAT(device.audio->played, ElementsAre("Buy", "Select"));
    EXPECT_THAT(device.audio->volumes, ElementsAre(testing::Pair("bgm", 1.f), testing::Pair("se", 0.25f)));

    // The bank is cut after 60 bytes. "Buy" is unknown after the failed load although the first
    // bank had it, so the old effects are gone too.
    game.writeAsset("damaged", soundBank({"Buy"}).substr(0, 60));
    sound.loadBank("damaged");
    sound.playSe("Buy");
    EXPECT_THAT(faults.take(), ElementsAre(HasSubstr("Boom"), HasSubstr("damaged"), HasSubstr("Buy")));
}

TEST_F(SoundManagerTest, RestartsMusicOnlyWhenThePathChanges) {
    sound.initialize();
    // A path is remembered even when its file is missing, so the repeated request is not reported
    // again. stopBgm clears the memory, which lets b.ogg start twice.
    for (const char* path : {"a.ogg", "a.ogg", "missing.ogg", "missing.ogg"}) {
        sound.playBgm(path);
    }
    EXPECT_EQ(device.audio->music, "");
    sound.playBgm("b.ogg");
    sound.stopBgm();
    sound.playBgm("b.ogg");
    EXPECT_THAT(device.audio->played, ElementsAre("a.ogg", "b.ogg", "b.ogg"));
    EXPECT_THAT(faults.take(), ElementsAre(HasSubstr("missing.ogg")));
}

}  // namespace
