#pragma once

#include <string>

/// The application's version and the display's density.
class VersionUtils {
public:
    static int getVersionCode();
    /// "major.minor.patch.build".
    static std::string getVersionString();
    /// 0 when there is no activity.
    static float pointsToPixels(float points);
};
