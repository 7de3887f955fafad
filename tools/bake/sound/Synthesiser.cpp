#include "bake/sound/Synthesiser.h"

#include <cmath>
#include <numbers>
#include <random>
#include <regex>

namespace bake {
namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr double DefaultLoudness = -20;
constexpr double LoudnessWindowSeconds = 0.1;  // about as long as the ear takes to judge a short sound
constexpr double HighestPeak = -6;             // leaves room for the music and for other effects
constexpr double LongestSeconds = 5;
/// Notes are told from A4, the pitch that instruments tune to.
constexpr double ConcertAHertz = 440;
constexpr int ConcertAOctave = 4;
constexpr int SemitonesPerOctave = 12;

struct Overtone {
    double ratio;
    double gain;
    double decay;  ///< how many times faster than the note it fades
};

/// A voice without overtones is noise, filtered around the pitch.
const std::map<std::string, std::vector<Overtone>> Voices = {
    {"sine", {{1, 1, 1}}},
    {"flute", {{1, 1, 1}, {2, 0.25, 1}, {3, 0.1, 1.2}}},
    {"reed", {{1, 1, 1}, {3, 0.35, 1.2}, {5, 0.15, 1.5}, {7, 0.05, 2}}},
    {"pluck", {{1, 1, 1}, {2, 0.5, 1.6}, {3, 0.25, 2.4}, {4, 0.12, 3.2}, {5, 0.06, 4}}},
    {"wood", {{1, 1, 1}, {3.93, 0.25, 3.5}, {9.2, 0.05, 8}}},
    {"bell", {{1, 1, 1}, {2, 0.2, 1.5}, {2.76, 0.14, 2.5}, {5.4, 0.05, 4}}},
    {"air", {}},
};

double bounded(const Yaml& map, std::string_view key, double fallback, double min, double max) {
    const double value = map.get(key, fallback);
    if (!(value >= min && value <= max)) {
        map.fail("'{}' must lie between {} and {}", key, min, max);
    }
    return value;
}

/// Semitones above A4 of a name such as C5, F#6 or Bb3.
double readNote(const Yaml& note) {
    static const std::regex Form("([A-G])([#b]?)([1-8])");
    static constexpr std::string_view Octave = "C D EF G A B";
    std::smatch parts;
    if (!std::regex_match(note.string(), parts, Form)) {
        note.fail("'{}' is not a note such as C5, F#6 or Bb3", note.string());
    }
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    const int fromA = static_cast<int>(Octave.find(parts.str(1))) - static_cast<int>(Octave.find('A'));
    return SemitonesPerOctave * (std::stoi(parts[3]) - ConcertAOctave) + fromA + accidental;
}

/// Keeps the band of a signal around a frequency that may move.
class BandPass {
public:
    double operator()(double in, double hertz) {
        constexpr double Damping = 0.5;
        // The filter grows unstable as its frequency nears half the rate.
        constexpr double HighestShareOfRate = 0.45;
        const double g = std::tan(Tau / 2 * std::min(hertz / Samples::Rate, HighestShareOfRate));
        const double band = (band_ + g * (in - low_)) / (1 + g * (g + Damping));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        return band;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

/// One line of a recipe: a run of notes that share a voice and a shape.
class Layer {
public:
    explicit Layer(const Yaml& source)
        : overtones_(
              source.allowKeys({"voice", "notes", "at", "step", "length", "attack", "bend", "vibrato", "gain"})["voice"]
                  .choice(Voices)),
          start_(bounded(source, "at", 0, 0, LongestSeconds)),
          step_(bounded(source, "step", 0, 0, 1)),
          length_(bounded(source, "length", 0.2, 0.01, LongestSeconds)),
          attack_(bounded(source, "attack", 0.003, 0.001, 0.9 * length_)),
          vibrato_(bounded(source, "vibrato", 0, 0, 12)),
          gain_(bounded(source, "gain", 1, 0.01, 10)) {
        for (const Yaml& note : source["notes"].oneOrMany()) {
            notes_.push_back(readNote(note));
        }
        for (const Yaml& semitones : source.find("bend").oneOrMany()) {
            bend_.push_back(semitones.number());
        }
    }

    void mixInto(std::vector<float>& mix) const {
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            const std::size_t first = Samples::framesIn(start_ + static_cast<double>(i) * step_);
            const std::size_t count = Samples::framesIn(length_);
            mix.resize(std::max(mix.size(), first + count));
            playNote(notes_[i], std::span(mix).subspan(first, count), first);
        }
    }

private:
    void playNote(double note, std::span<float> out, std::size_t noiseSeed) const {
        std::mt19937 noise(noiseSeed);
        BandPass filters[2];
        double phase = 0;
        for (std::size_t frame = 0; frame < out.size(); ++frame) {
            const double time = static_cast<double>(frame) / Samples::Rate;
            const double hertz = ConcertAHertz * std::exp2((note + detune(time)) / SemitonesPerOctave);
            phase += Tau * hertz / Samples::Rate;
            double value = 0;
            if (overtones_.empty()) {
                const double white = 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
                value = filters[1](filters[0](white, hertz), hertz) * envelope(time, 1);
            }
            for (const Overtone& overtone : overtones_) {
                if (hertz * overtone.ratio < Samples::Rate / 2) {
                    value += overtone.gain * std::sin(phase * overtone.ratio) * envelope(time, overtone.decay);
                }
            }
            out[frame] += static_cast<float>(gain_ * value);
        }
    }

    /// Semitones away from the note: the bend's points are spread evenly over its length.
    double detune(double time) const {
        constexpr double VibratoHertz = 14;
        const double position = time / length_ * static_cast<double>(bend_.size() - 1);
        const auto index = static_cast<std::size_t>(position);
        const double next = bend_[std::min(index + 1, bend_.size() - 1)];
        return std::lerp(bend_[index], next, position - std::floor(position)) +
               vibrato_ * std::sin(Tau * VibratoHertz * time);
    }

    /// Starts and ends at exactly 0, so that no note clicks.
    double envelope(double time, double decay) const {
        if (time < attack_) {
            return 0.5 - 0.5 * std::cos(Tau / 2 * time / attack_);
        }
        constexpr double Fading = 2.5;  // how far an overtone of decay 1 falls over the note, in powers of e
        const double progress = (time - attack_) / (length_ - attack_);
        return std::exp(-Fading * decay * progress) * (1 - progress);
    }

    std::vector<Overtone> overtones_;
    double start_;
    double step_;
    double length_;
    double attack_;
    double vibrato_;
    double gain_;
    std::vector<double> notes_;
    std::vector<double> bend_{0};
};

/// A few ever softer repeats at uneven distances, like a room with glass walls.
void addEcho(std::vector<float>& mix, double amount) {
    constexpr double Softening = 0.6;  // of each repeat against the one before
    const std::vector<float> dry = mix;
    for (const double delay : {0.071, 0.127, 0.199, 0.293}) {
        const std::size_t offset = Samples::framesIn(delay);
        mix.resize(dry.size() + offset);
        for (std::size_t i = 0; i < dry.size(); ++i) {
            mix[offset + i] += static_cast<float>(amount * dry[i]);
        }
        amount *= Softening;
    }
}

}  // namespace

Samples synthesise(const Yaml& recipe) {
    recipe.allowKeys({"layers", "loudness", "echo"});
    Samples sound;
    for (const Yaml& layer : recipe["layers"].items()) {
        Layer(layer).mixInto(sound.values);
    }
    if (const double echo = bounded(recipe, "echo", 0, 0, 1); echo > 0) {
        addEcho(sound.values, echo);
    }
    if (!std::isfinite(sound.peak())) {
        recipe.fail("the effect is silent");
    }
    sound.amplify(bounded(recipe, "loudness", DefaultLoudness, -60, 0) - sound.loudness(LoudnessWindowSeconds));
    if (sound.peak() > HighestPeak) {
        recipe.fail("the effect peaks at {:.1f} dB; lower its loudness to stay below {}", sound.peak(), HighestPeak);
    }
    return sound;
}

}  // namespace bake
