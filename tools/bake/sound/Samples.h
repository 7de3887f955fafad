#pragma once

#include <string>
#include <vector>

namespace bake {

/// Sound at the rate the game mixes at, with full scale at 1.
struct Samples {
    static constexpr int Rate = 44100;

    int channels = 1;
    std::vector<float> values;  ///< channels interleaved

    static std::size_t framesIn(double seconds);
    std::size_t frames() const { return values.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / Rate; }

    /// Level of the highest sample in dBFS.
    double peak() const;
    /// Level, weighted as the ear hears it (LUFS), of the loudest stretch of this length.
    double loudness(double windowSeconds) const;
    void amplify(double decibels);
    /// Cuts the sound to this length and mixes what rang on into its start, so that it loops without a seam.
    void foldIntoLoop(double loopSeconds);

    /// A 16-bit WAV file.
    std::string toWave() const;
};

}  // namespace bake
