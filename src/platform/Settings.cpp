/*
 * Fills the settings from JSON, first from the built-in defaults and then from files laid over
 * them. Each key is looked up in a table of member pointers, and the type of the member found
 * decides which assign checks and stores the value. Errors travel as std::runtime_error, and
 * overrideFrom puts the file's name in front of them.
 */
#include "platform/Settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>
#include <picojson.h>

#include "platform/BuildInfo.h"

namespace platform {
namespace {

using Field = std::variant<std::string Settings::*, Settings::UrlByLanguage Settings::*>;

// The table is the full list of accepted keys, so a new member of Settings cannot be set from JSON
// until it has an entry here. An unknown key throws, which makes a misspelt setting show up.
const Field& fieldNamed(const std::string& key) {
    static const std::map<std::string, Field> Fields = {
        {"adAppId", &Settings::adAppId},
        {"bannerAdUnitId", &Settings::bannerAdUnitId},
        {"rewardedVideoAdUnitId", &Settings::rewardedVideoAdUnitId},
        {"logoFile", &Settings::logoFile},
        {"rewardLinkHost", &Settings::rewardLinkHost},
        {"pagesUrl", &Settings::pagesUrl},
        {"infoUrl", &Settings::infoUrl},
        {"legalNoticeUrl", &Settings::legalNoticeUrl},
        {"recommendedAppUrl", &Settings::recommendedAppUrl},
        {"termsUrl", &Settings::termsUrl},
        {"privacyUrl", &Settings::privacyUrl},
        {"backupManifestUrl", &Settings::backupManifestUrl},
        {"backupTimeUrl", &Settings::backupTimeUrl},
        {"caFile", &Settings::caFile},
    };
    const auto found = Fields.find(key);
    if (found == Fields.end()) {
        throw std::runtime_error(fmt::format("unknown setting \"{}\"", key));
    }
    return found->second;
}

void assign(std::string& target, const std::string& key, const picojson::value& value) {
    if (!value.is<std::string>()) {
        throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
    }
    target = value.get<std::string>();
}

// Merges language by language: a file that gives only "ja" leaves the other addresses as they
// were. The key grows on the way down, so a number under "ja" in termsUrl is reported as
// "termsUrl.ja".
void assign(Settings::UrlByLanguage& target, const std::string& key, const picojson::value& value) {
    if (!value.is<picojson::object>()) {
        throw std::runtime_error(fmt::format("\"{}\" must give an address for each language code", key));
    }
    for (const auto& [language, url] : value.get<picojson::object>()) {
        assign(target[language], key + "." + language, url);
    }
}

// Works on its own copy of the settings, so an error halfway through the keys leaves the caller's
// object untouched.
Settings overridden(Settings settings, const std::string& json) {
    picojson::value root;
    if (const std::string error = picojson::parse(root, json); !error.empty()) {
        throw std::runtime_error(error);
    }
    if (!root.is<picojson::object>()) {
        throw std::runtime_error("not a JSON object");
    }
    for (const auto& entry : root.get<picojson::object>()) {
        std::visit([&](auto field) { assign(settings.*field, entry.first, entry.second); }, fieldNamed(entry.first));
    }
    return settings;
}

}  // namespace

void Settings::overrideFrom(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream json;
    json << stream.rdbuf();
    try {
        *this = overridden(*this, json.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// The defaults are parsed at the first call; later calls return the same object, overrides
// included.
Settings& settings() {
    static Settings instance = overridden({}, DefaultSettingsJson);
    return instance;
}

}  // namespace platform
