/*
 * Builds the asset path from a track name, so "field" gives audio/bgm/field.ogg; existence is not
 * checked.
 */
#include "foundation/data/PathUtils.h"

#include <fmt/format.h>

namespace {

constexpr const char* BgmFilePathFormat = "audio/bgm/{}.ogg";

}  // namespace

std::string PathUtils::getBgmPath(std::string_view trackName) {
    return fmt::format(BgmFilePathFormat, trackName);
}
