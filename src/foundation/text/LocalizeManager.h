#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "foundation/Singleton.h"
#include "schemas/Common_generated.h"

/// One text of the game data in all its languages.
using LocalizedText = flatbuffers::Vector<flatbuffers::Offset<GameData::Common::LocalizedString>>;

/// Holds the language in force and picks texts and asset variants for it.
class LocalizeManager : public Singleton<LocalizeManager> {
public:
    enum class LangType : std::uint32_t { Device = 0, Japanese = 1, TraditionalChinese = 2, English = 3 };

    /// A change also reloads the resident textures.
    void setLangType(LangType type);
    LangType getLangType() const { return langType_; }

    /// "ja", "zhtw" or "en".
    const std::string& getLangCode();
    static std::string getLangCodeFromLangType(LangType type);
    static std::string getDeviceLangCode();

    /// Empty when the text is null or lacks the language. An empty code means the language in force.
    std::string getLocalizedString(const LocalizedText* text, const std::string& langCode = {});
    /// "title_en.webp" for "title.webp" where that asset exists, else the path itself.
    std::string getLocalizedFilePath(const std::string& path);

private:
    LangType langType_ = LangType::Device;
    std::string langCode_;  ///< empty until first needed
    std::unordered_map<std::string, std::string> localizedPaths_;
};
