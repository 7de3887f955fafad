#include "foundation/bridge/VersionUtils.h"

#include <fmt/format.h>

#include "platform/Services.h"

int VersionUtils::getVersionCode() {
    return platform::activity().versionCode();
}

std::string VersionUtils::getVersionString() {
    // The code is decimal: two digits each of major, minor and patch, then three of the build (1.2.3.45 is 10203045).
    const int code = getVersionCode();
    return fmt::format("{}.{}.{}.{}", code / 10'000'000 % 100, code / 100'000 % 100, code / 1000 % 100, code % 1000);
}

float VersionUtils::pointsToPixels(float points) {
    return points * platform::activity().displayDensity();
}
