/*
 * Turns the language in force into a code, and uses that code to pick texts out of game data and
 * variants of asset files. The code and the localized paths are worked out on first use and kept.
 * A language change drops both, then has the resident textures load again, which fills them anew
 * for the new language.
 */
#include "foundation/text/LocalizeManager.h"

#include <map>

#include "engine/io/Files.h"
#include "engine/text/TextLayout.h"
#include "foundation/data/GameDataObject.h"
#include "foundation/text/PermanentTextures.h"
#include "platform/Services.h"

namespace {

using LangType = LocalizeManager::LangType;

constexpr const char* FallbackLangCode = "en";

const std::map<LangType, std::string> LangTypeToLangCode{
    {LangType::Japanese, "ja"},
    {LangType::TraditionalChinese, "zhtw"},
    {LangType::English, "en"},
};

// With "en", "img/a.webp" becomes "img/a_en.webp" if that asset exists. A path with no such dot,
// or with its only one in front, as in ".webp", comes back unchanged.
std::string findVariant(const std::string& path, const std::string& langCode) {
    // The last dot that has a character on either side.
    const std::size_t dot = path.size() >= 2 ? path.rfind('.', path.size() - 2) : std::string::npos;
    if (dot == std::string::npos || dot == 0) {
        return path;
    }
    const std::string variant = std::string(path).insert(dot, "_" + langCode);
    return engine::Files::exists(variant) ? variant : path;
}

}  // namespace

void LocalizeManager::setLangType(LangType type) {
    if (type == langType_) {
        return;
    }
    langType_ = type;
    langCode_.clear();
    // Both caches must be empty before the reload, which asks for localized paths and would
    // otherwise get those of the old language.
    localizedPaths_.clear();
    PermanentTextures::getInstance().reloadAllTextures();
}

const std::string& LocalizeManager::getLangCode() {
    if (langCode_.empty()) {
        langCode_ = getLangCodeFromLangType(langType_);
        // The text engine is told here, on the first request after a change, not in setLangType.
        engine::setTextLanguage(langCode_);
    }
    return langCode_;
}

std::string LocalizeManager::getLangCodeFromLangType(LangType type) {
    if (type == LangType::Device) {
        return getDeviceLangCode();
    }
    const auto found = LangTypeToLangCode.find(type);
    return found != LangTypeToLangCode.end() ? found->second : FallbackLangCode;
}

std::string LocalizeManager::getDeviceLangCode() {
    return platform::activity().languageCode();
}

std::string LocalizeManager::getLocalizedString(const LocalizedText* text, const std::string& langCode) {
    const auto* entry = orEmpty(text).LookupByKey((langCode.empty() ? getLangCode() : langCode).c_str());
    return entry != nullptr ? flatbuffers::GetString(entry->text()) : std::string();
}

std::string LocalizeManager::getLocalizedFilePath(const std::string& path) {
    const auto [entry, isNew] = localizedPaths_.try_emplace(path);
    if (isNew) {
        // The asset check runs once for a path; the map also remembers that no variant exists.
        entry->second = findVariant(path, getLangCode());
    }
    return entry->second;
}
