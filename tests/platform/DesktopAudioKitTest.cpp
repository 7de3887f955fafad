/*
 * Plays sounds through the desktop audio kit and checks the level of the mix. SDL's disk driver
 * writes the samples to a file, and the case polls its end until the expected sum appears. Steady
 * waves make each sum plain arithmetic.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/desktop/DesktopAudioKit.h"
#include "support/SoundAssets.h"
#include "support/TestGame.h"

using namespace std::chrono_literals;

namespace {

/// Has the audio device write its mix to a file in place of the sound card.
class DesktopAudioKitTest : public testing::Test {
protected:
    DesktopAudioKitTest() {
        // SDL reads these when audio starts, so they must be set before kit.start().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    }

    /// Waits until the newest sample of the mix has this value.
    bool reaches(short level) const {
        for (int tries = 0; tries < 2000; ++tries) {
            // A failed read leaves -1, which matches none of the expected levels. The loop gives
            // up after 2000 waits of 5 ms, about 10 s.
            short newest = -1;
            std::ifstream(mix, std::ios::binary).seekg(-2, std::ios::end).read(reinterpret_cast<char*>(&newest), 2);
            if (newest == level) {
                return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    TestGame game;
    const std::filesystem::path mix = game.writableDirectory() / "mix.raw";
    platform::DesktopAudioKit kit;
};

TEST_F(DesktopAudioKitTest, MixesEffectsAndLoopingMusicAtTheirOwnVolumes) {
    game.writeAsset("bank", soundBank({"A", "B"}, steadyWave(1000, 20)));
    game.writeAsset("music.wav", steadyWave(400, 0.05));
    ASSERT_TRUE(kit.start());
    EXPECT_EQ(kit.openLoopingStream("missing.ogg"), nullptr);
    {
        const auto effects = kit.newMixer("se");
        const auto tunes = kit.newMixer("bgm");
        const auto bank = kit.loadBank("bank");
        const auto a = bank->newSound(0);
        const auto b = bank->newSound(1);
        auto music = kit.openLoopingStream("music.wav");

        tunes->setVolume(0.5f);
        music->play(*tunes);
        a->play(*effects);
        a->play(*effects);
        b->play(*effects);
        // Music gives 400 * 0.5 = 200, and a and b give 1000 each, 2200 in all. The second play of
        // a adds no third 1000.
        EXPECT_TRUE(reaches(200 + 2 * 1000));
        effects->setVolume(0.25f);
        // The effects' volume leaves the music alone: 200 + 2 * 250 = 700.
        EXPECT_TRUE(reaches(200 + 2 * 250));
        kit.suspend();
        EXPECT_TRUE(reaches(0));
        kit.resume();
        EXPECT_TRUE(reaches(200 + 2 * 250));
        music.reset();
        EXPECT_TRUE(reaches(2 * 250));
    }
    // The block above has ended, so the sounds, bank and mixers are gone before the kit shuts
    // down.
    kit.shutdown();
}

}  // namespace
