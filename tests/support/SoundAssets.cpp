/*
 * Builds sound files in memory and returns their bytes as strings. The wave from one function can
 * serve as the content of the bank made by the other.
 */
#include "support/SoundAssets.h"

#include "schemas/SoundBank_generated.h"

namespace {

// Copies the values as they lie in memory, which matches the little-endian fields of a WAV file on
// a little-endian machine.
template <class T>
std::string bytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

}  // namespace

std::string steadyWave(short value, double seconds) {
    constexpr int Rate = 44100;
    // One channel of 16-bit integers.
    constexpr int BytesPerFrame = sizeof(short);
    constexpr int BitsPerValue = 16;
    constexpr short IntegerPcm = 1;
    constexpr short Channels = 1;
    constexpr int FormatBytes = 16;
    // The header's bytes after the file's size field.
    constexpr int HeaderBytesAfterSize = 36;
    // Half a second gives 22,050 frames, so 44,100 bytes of data and 44,136 in the size field.
    const int frames = static_cast<int>(seconds * Rate);
    // The type is spelled out where the format has two-byte fields. Left to deduction, the int
    // constants would take four bytes each and shift what follows.
    std::string wave = "RIFF" + bytesOf({HeaderBytesAfterSize + BytesPerFrame * frames}) + "WAVEfmt " +
                       bytesOf({FormatBytes}) + bytesOf<short>({IntegerPcm, Channels}) +
                       bytesOf({Rate, BytesPerFrame * Rate}) + bytesOf<short>({BytesPerFrame, BitsPerValue}) + "data" +
                       bytesOf({BytesPerFrame * frames});
    for (int i = 0; i < frames; ++i) {
        wave += bytesOf({value});
    }
    return wave;
}

std::string soundBank(const std::vector<std::string>& names, const std::string& wave) {
    flatbuffers::FlatBufferBuilder builder;
    const std::vector<std::uint8_t> bytes(wave.begin(), wave.end());
    std::vector<flatbuffers::Offset<Audio::Effect>> effects;
    for (const std::string& name : names) {
        effects.push_back(Audio::CreateEffectDirect(builder, name.c_str(), &bytes));
    }
    Audio::FinishSoundBankBuffer(builder, Audio::CreateSoundBankDirect(builder, &effects));
    // Copies the buffer, since the builder frees it on return.
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}
