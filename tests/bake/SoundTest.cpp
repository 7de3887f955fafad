/*
 * Renders effects and tunes from short texts and measures the samples: pitch by counting cycles,
 * length in seconds, loudness and peaks. The last two tests go through the baking step instead,
 * checking the files it writes and the messages it gives for faulty input. Those tests put their
 * source files in place before errorsOf runs the tasks.
 */
#include <numbers>

#include "bake/BakeFixture.h"
#include "bake/sound/Music.h"
#include "bake/sound/SoundStep.h"
#include "bake/sound/Synthesiser.h"
#include "schemas/SoundBank_generated.h"

using namespace bake;
using testing::HasSubstr;

namespace {

using SoundTest = BakeFixture;

const std::string TuneHeader = "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";

TEST_F(SoundTest, MeasuresTheReferenceToneAsTheStandardDoes) {
    // Values are interleaved by channel: one second of a full-scale 997 Hz sine on the first,
    // silence on the second.
    Samples tone{.channels = 2};
    for (int frame = 0; frame < Samples::Rate; ++frame) {
        tone.values.push_back(static_cast<float>(std::sin(2 * std::numbers::pi * 997 * frame / Samples::Rate)));
        tone.values.push_back(0);
    }
    EXPECT_NEAR(tone.loudness(1), -3.01, 0.05);
}

TEST_F(SoundTest, AnEffectHasItsPitchTimingAndLoudnessAndNoClick) {
    const Samples sound =
        synthesise(Yaml::parse("{loudness: -30, layers: [{voice: sine, notes: Bb5, at: 0.5, length: 1}]}", "test"));
    // Each rise through zero is one cycle. Bb5 is about 932.3 Hz and sounds for one second, hence
    // 932 give or take one.
    int cycles = 0;
    for (std::size_t i = 1; i < sound.values.size(); ++i) {
        cycles += sound.values[i - 1] < 0 && sound.values[i] >= 0;
    }
    EXPECT_NEAR(cycles, 932, 1);
    EXPECT_DOUBLE_EQ(sound.seconds(), 1.5);
    EXPECT_NEAR(sound.loudness(0.1), -30, 0.01);
    // The note starts half a second in and lasts to the end. A value far from zero at either edge
    // would be a jump, heard as a click.
    EXPECT_NEAR(sound.values[Samples::Rate / 2], 0, 1e-5);
    EXPECT_NEAR(sound.values.back(), 0, 1e-5);
}

TEST_F(SoundTest, ALoopIsWholeBarsLongAndItsEndRingsIntoItsStart) {
    const Samples loop = renderLoop(TuneHeader + "%%MIDI program 48\nz2 C | E G2 |\n", "test");
    EXPECT_DOUBLE_EQ(loop.seconds(), 3);
    EXPECT_NEAR(loop.loudness(3), -23, 0.01);

    // A position in the interleaved values, so 20 ms of frames counts twice for two channels.
    const auto edge = static_cast<std::ptrdiff_t>(2 * Samples::framesIn(0.02));
    const Samples start{2, {loop.values.begin(), loop.values.begin() + edge}};
    const Samples end{2, {loop.values.end() - edge, loop.values.end()}};
    EXPECT_NEAR(start.peak(), end.peak(), 4) << "the tune opens with a rest, so only the last note can sound there";
}

TEST_F(SoundTest, BakesTheBankAndTheTracks) {
    put("sound/effects.yaml", "Tick: {layers: [{voice: air, notes: C6}]}");
    put("sound/music/Tune.abc", TuneHeader + "%%MIDI program 48\nC E G |\n");
    ASSERT_EQ(errorsOf(addSoundTasks), "");
    const std::string bank = asset("audio/se/se_bank.ckb");
    EXPECT_EQ(Audio::GetSoundBank(bank.data())->effects()->Get(0)->name()->str(), "Tick");
    // OggS is the mark that opens an Ogg page.
    EXPECT_TRUE(asset("audio/bgm/Tune.ogg").starts_with("OggS"));
}

TEST_F(SoundTest, FaultsNameTheirFileAndLine) {
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"effects.yaml", "A:\n  layers:\n    - {voice: sine, notes: H4}", "effects.yaml:3: 'H4' is not a note"},
        {"effects.yaml", "A:\n  layers:\n    - {voice: sine, notes: C4, length: 0}", "effects.yaml:3: 'length'"},
        {"effects.yaml", "A: {loudness: 0, layers: [{voice: sine, notes: C4}]}", "effects.yaml:1: the effect peaks"},
        {"effects.yaml", "A: {layers: []}", "effects.yaml:1: the effect is silent"},
        {"music/T.abc", TuneHeader + "C D E | C D E |\nC D | E F G |\n", "T.abc:8: "},
        {"music/T.abc", TuneHeader + "C D E |\nQ:1/4=60\nC D E |\n", "T.abc:1: a track needs"},
    };
    for (const auto& [path, text, message] : cases) {
        put(std::string("sound/") + path, text);
        EXPECT_THAT(errorsOf(addSoundTasks), HasSubstr(message));
    }
}

}  // namespace
