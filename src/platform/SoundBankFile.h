#pragma once

#include <optional>

#include "engine/io/Files.h"

namespace platform {

/// The contents of a baked bank of sound effects.
class SoundBankFile {
public:
    /// Nothing when the asset is missing or malformed.
    static std::optional<SoundBankFile> read(const std::string& assetPath);

    std::vector<std::string> names() const;
    /// One effect as a WAV file; valid while this object lives.
    std::span<const std::uint8_t> wave(std::size_t index) const;

private:
    explicit SoundBankFile(engine::Bytes bytes) : bytes_(std::move(bytes)) {}

    engine::Bytes bytes_;
};

}  // namespace platform
