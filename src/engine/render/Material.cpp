/*
 * Maps shader names to drawing programs by comparing each table entry in turn; the match is exact
 * and case-sensitive, and an unknown name does not fall back to Program::Normal.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

std::optional<Program> findProgram(std::string_view name) {
    static constexpr std::pair<std::string_view, Program> Programs[] = {
        {"ShaderPositionTextureColor_noMVP", Program::Normal},
        {"ShaderPositionTextureGrayscale_noMVP", Program::Grayscale},
        {"ShaderPositionTextureMix_noMVP", Program::ColorMix},
    };
    for (const auto& [programName, program] : Programs) {
        if (programName == name) {
            return program;
        }
    }
    return std::nullopt;
}

}  // namespace engine
