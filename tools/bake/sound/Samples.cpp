/*
 * Measures and changes interleaved samples: peak, loudness, gain, folding into a loop and
 * conversion to WAV. Durations become frames through framesIn, so the same length in seconds gives
 * the same count everywhere. Callers measure first and then pass the difference in decibels to
 * amplify.
 */
#include "bake/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

// A second-order filter that remembers its past in z1 and z2. Each channel needs a fresh copy, or
// one channel would leak into the next.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0;
    double z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The two stages of the K-weighting of ITU-R BS.1770, at 44.1 kHz.
constexpr Biquad HeadShelf{1.5308412, -2.6509800, 1.1690791, -1.6636551, 0.7125954};
constexpr Biquad RumbleCut{1, -2, 1, -1.9891697, 0.9891990};
constexpr double LoudnessOffset = -0.691;

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

}  // namespace

std::size_t Samples::framesIn(double seconds) {
    return std::lround(seconds * Rate);
}

// With no samples, or only zeros, the logarithm gives minus infinity, which callers test with
// isfinite.
double Samples::peak() const {
    float highest = 0;
    for (const float value : values) {
        highest = std::max(highest, std::abs(value));
    }
    return 20 * std::log10(highest);
}

double Samples::loudness(double windowSeconds) const {
    std::vector<double> energy(frames());
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = HeadShelf;
        Biquad cut = RumbleCut;
        for (std::size_t frame = 0; frame < energy.size(); ++frame) {
            const double weighted = cut(shelf(values[frame * channels + channel]));
            energy[frame] += weighted * weighted;
        }
    }
    const std::size_t window = framesIn(windowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < energy.size(); ++frame) {
        // A running sum: each frame enters and the one that is a window older leaves, so the cost
        // does not grow with the window.
        sum += energy[frame] - (frame >= window ? energy[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    const double speakersPerChannel = 2.0 / channels;
    // The sum is divided by the full window even when the sound is shorter. A sound half as long
    // as the window thus reads about 3 dB lower, as if silence followed. Mono counts double, as if
    // both speakers played it.
    return LoudnessOffset + 10 * std::log10(loudest * speakersPerChannel / static_cast<double>(window));
}

void Samples::amplify(double decibels) {
    const auto factor = static_cast<float>(std::pow(10, decibels / 20));
    for (float& value : values) {
        value *= factor;
    }
}

void Samples::foldIntoLoop(double loopSeconds) {
    // A multiple of the channel count, so wrapped samples stay in their own channel. It must not
    // be 0 when there are samples, because it is the divisor below. A tail longer than the loop
    // wraps several times, and a shorter sound is padded with zeros.
    const std::size_t length = framesIn(loopSeconds) * channels;
    for (std::size_t i = length; i < values.size(); ++i) {
        values[i % length] += values[i];
    }
    values.resize(length);
}

std::string Samples::toWave() const {
    constexpr std::uint32_t BytesPerValue = 2;
    constexpr std::uint32_t HeaderBytesAfterSize = 36;
    constexpr std::uint32_t FormatBytes = 16;
    constexpr std::uint32_t IntegerPcm = 1;
    const auto dataBytes = static_cast<std::uint32_t>(values.size() * BytesPerValue);

    std::string wave = "RIFF";
    appendLittleEndian(wave, HeaderBytesAfterSize + dataBytes, 4);
    wave += "WAVEfmt ";
    appendLittleEndian(wave, FormatBytes, 4);
    appendLittleEndian(wave, IntegerPcm, 2);
    appendLittleEndian(wave, channels, 2);
    appendLittleEndian(wave, Rate, 4);
    appendLittleEndian(wave, Rate * channels * BytesPerValue, 4);
    appendLittleEndian(wave, channels * BytesPerValue, 2);
    appendLittleEndian(wave, 8 * BytesPerValue, 2);
    wave += "data";
    appendLittleEndian(wave, dataBytes, 4);
    for (const float value : values) {
        // Clamping comes first, as a louder sample would wrap around to the opposite sign.
        // Negative values keep their two's complement form in the low two bytes.
        appendLittleEndian(wave, std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX), BytesPerValue);
    }
    return wave;
}

}  // namespace bake
