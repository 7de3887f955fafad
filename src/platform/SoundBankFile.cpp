/*
 * Reads a baked bank into memory and checks its structure once, so that names and wave can follow
 * the offsets inside the bytes without checking again.
 */
#include "platform/SoundBankFile.h"

#include "schemas/SoundBank_generated.h"

namespace platform {

std::optional<SoundBankFile> SoundBankFile::read(const std::string& assetPath) {
    engine::Bytes bytes = engine::Files::read(assetPath).value_or(engine::Bytes());
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    // A missing asset arrives here as empty bytes and is turned down together with a malformed
    // one.
    if (bytes.empty() || !Audio::VerifySoundBankBuffer(verifier)) {
        return std::nullopt;
    }
    return SoundBankFile(std::move(bytes));
}

std::vector<std::string> SoundBankFile::names() const {
    std::vector<std::string> names;
    for (const Audio::Effect* effect : *Audio::GetSoundBank(bytes_.data())->effects()) {
        names.push_back(effect->name()->str());
    }
    return names;
}

// The index counts in the order of names() and must be below its size. The span points into
// bytes_, with nothing copied.
std::span<const std::uint8_t> SoundBankFile::wave(std::size_t index) const {
    const auto& wave = *Audio::GetSoundBank(bytes_.data())->effects()->Get(index)->wave();
    return {wave.data(), wave.size()};
}

}  // namespace platform
