#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RKTLib {
struct AnimationFile;
}
struct EffectList;
struct ParticleEffectDef;

/// The bytes of one baked file that is known to be well formed, so that it can be read in place without further
/// checks. Each way to get one gives null, and a content fault, when the file is missing or malformed.
template <class Root>
class CheckedAsset {
public:
    using Ptr = std::shared_ptr<const CheckedAsset>;

    /// Reads and checks the file on the first call for a path, and shares it afterwards.
    static Ptr load(const std::string& path);
    /// Reads and checks the file, and keeps nothing.
    static Ptr read(const std::string& path);
    /// The path only names the file in faults.
    static Ptr fromBytes(std::string path, std::vector<std::uint8_t> bytes);
    /// Makes `load` read every file anew.
    static void clearCache();

    const Root& root() const;
    const std::string& path() const { return path_; }

private:
    CheckedAsset(std::string path, std::vector<std::uint8_t> bytes);

    std::string path_;
    std::vector<std::uint8_t> bytes_;
};

using AnimationAsset = CheckedAsset<RKTLib::AnimationFile>;
using EffectListAsset = CheckedAsset<EffectList>;
using ParticleAsset = CheckedAsset<ParticleEffectDef>;
