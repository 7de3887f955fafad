/*
 * Renders ABC tunes into seamless loops with command-line tools and encodes sound as Ogg Vorbis.
 * renderLoop converts the tune to MIDI, measures its bars, has FluidSynth play it, and then folds
 * and levels the samples. The steps hand files to each other through one Workbench under fixed
 * names, so their order matters.
 */
#include "bake/sound/Music.h"

#include <cstring>
#include <regex>
#include <sstream>

#include "bake/core/Error.h"
#include "bake/sound/Workbench.h"

namespace bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double Loudness = -23;
constexpr double HighestPeak = -3;

/// abc2midi prints its complaints and carries on; each of them would be heard.
void convertToMidi(const Workbench& bench, const std::string& fileName) {
    static const std::regex Complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*))");
    const std::string output = bench.run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    if (std::smatch found; std::regex_search(output, found, Complaint)) {
        throw Error(Location(fileName, found[1].matched ? std::stoi(found[1]) : 1), "{}", found.str(2));
    }
}

/// The length of the bars in which anything sounds.
double measureLoop(const Workbench& bench, const std::string& fileName) {
    int ticksPerQuarter = 0;
    int beats = 0;
    int beatUnit = 0;
    int lastTick = 0;
    // A set, so that a repeated mark of the same tempo still counts as one.
    std::set<int> microsecondsPerQuarter;
    std::istringstream events(bench.run({"mftext", "tune.mid"}));
    for (std::string line; std::getline(events, line);) {
        // sscanf leaves its targets alone when a line does not match, so each line can be tried
        // against every pattern.
        std::sscanf(line.c_str(), "Header format=%*d ntrks=%*d division=%d", &ticksPerQuarter);
        std::sscanf(line.c_str(), "Time=%*d Time signature=%d/%d", &beats, &beatUnit);
        int value = 0;
        if (std::sscanf(line.c_str(), "Time=%*d Tempo, microseconds-per-MIDI-quarter-note=%d", &value) == 1) {
            microsecondsPerQuarter.insert(value);
        } else if (line.find("Note on") != std::string::npos && std::sscanf(line.c_str(), "Time=%d", &value) == 1) {
            lastTick = std::max(lastTick, value);
        }
    }
    if (lastTick == 0 || beatUnit == 0 || microsecondsPerQuarter.size() != 1) {
        throw Error(Location(fileName), "a track needs notes, a metre and one tempo throughout");
    }
    const int ticksPerBar = ticksPerQuarter * 4 * beats / beatUnit;
    // Rounds up to whole bars; a note that starts on a bar line opens a new one. With 480 ticks to
    // a quarter in 3/4, a bar has 1440 ticks, so a last note at 5000 gives 4 bars or 12 quarters,
    // which last 6 seconds at 500000 microseconds each.
    const double quarters = static_cast<double>((lastTick / ticksPerBar + 1) * ticksPerBar) / ticksPerQuarter;
    return quarters * *microsecondsPerQuarter.begin() / 1e6;
}

Samples perform(const Workbench& bench) {
    // The empty configuration file keeps the user's own out of the result.
    bench.run({"fluidsynth", "-niq",
               "-f",         "/dev/null",
               "-r",         std::to_string(Samples::Rate),
               "-T",         "raw",
               "-O",         "float",
               "-F",         "tune.raw",
               "-o",         "synth.dynamic-sample-loading=1",
               "-o",         "synth.chorus.active=0",
               "-o",         "synth.reverb.room-size=0.65",
               "-o",         "synth.reverb.damp=0.35",
               "-o",         "synth.reverb.width=1",
               "-o",         "synth.reverb.level=0.7",
               SoundFont,    "tune.mid"});
    const std::string raw = bench.take("tune.raw");
    // The raw file has no header, so channels, rate and number format must agree with the options
    // given to fluidsynth.
    Samples sound{.channels = 2, .values = std::vector<float>(raw.size() / sizeof(float))};
    std::memcpy(sound.values.data(), raw.data(), sound.values.size() * sizeof(float));
    return sound;
}

}  // namespace

Samples renderLoop(const std::string& abc, const std::string& fileName) {
    const Workbench bench;
    bench.put("tune.abc", abc);
    convertToMidi(bench, fileName);
    const double seconds = measureLoop(bench, fileName);
    Samples sound = perform(bench);
    // Folding comes before levelling, because the tail it adds to the start changes both loudness
    // and peak.
    sound.foldIntoLoop(seconds);
    // Silence has a peak of minus infinity, and no gain could be worked out from it.
    if (!std::isfinite(sound.peak())) {
        throw Error(Location(fileName), "the track is silent; is {} installed?", SoundFont);
    }
    sound.amplify(Loudness - sound.loudness(seconds));
    // Checked after the gain, since a quiet tune with sharp peaks passes the limit only once it is
    // raised.
    if (sound.peak() > HighestPeak) {
        throw Error(Location(fileName), "the track peaks at {:.1f} dB; soften its loudest notes to stay below {}",
                    sound.peak(), HighestPeak);
    }
    return sound;
}

std::string encodeVorbis(const Samples& sound) {
    const Workbench bench;
    bench.put("tune.wav", sound.toWave());
    // A fixed serial makes equal input give equal bytes; oggenc would otherwise pick a random one.
    bench.run({"oggenc", "--quiet", "--quality", "5", "--serial", "1", "--output", "tune.ogg", "tune.wav"});
    return bench.take("tune.ogg");
}

}  // namespace bake
