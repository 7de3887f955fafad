#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// The host of the default addresses. No name server knows it: the game answers for it by itself.
inline constexpr const char* BuiltInHost = "funglings.invalid";

/// The addresses, ids and file names that a publisher chooses. Their defaults are in settings.json.
struct Settings {
    using UrlByLanguage = std::map<std::string, std::string>;

    std::string adAppId;
    std::string bannerAdUnitId;
    std::string rewardedVideoAdUnitId;
    std::string logoFile;  ///< the studio's logo, an asset path
    std::string rewardLinkHost;
    std::string pagesUrl;  ///< root of the in-game and help pages; ends with a slash
    std::string infoUrl;   ///< scheme and host of the info file; ends with a slash
    std::string legalNoticeUrl;
    std::string recommendedAppUrl;
    UrlByLanguage termsUrl;
    UrlByLanguage privacyUrl;
    std::string backupManifestUrl;
    std::string backupTimeUrl;
    std::string caFile;  ///< certificates to trust; empty for the system's

    /// Takes over the keys that a JSON file holds. Throws std::runtime_error, naming the file, and changes nothing
    /// when the file is unreadable or has an unknown key or a value of the wrong type.
    void overrideFrom(const std::filesystem::path& file);
};

/// The settings in use. Override them before the game launches.
Settings& settings();

}  // namespace platform
