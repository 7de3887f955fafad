/*
 * Checks how texts, asset paths, resident textures and string-table entries follow the current
 * language. The language is held by the LocalizeManager singleton, so one setLangType call in a
 * test changes what later lookups give, also those made through the other classes. Until a
 * language is set, the recording device supplies it.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/LocalizeManager.h"
#include "foundation/text/PermanentTextures.h"
#include "foundation/text/StringTableData.h"
#include "platform/recording/RecordingServices.h"
#include "support/TestGame.h"

using LangType = LocalizeManager::LangType;

namespace {

class Localization : public testing::Test {
protected:
    TestGame game;
    platform::RecordingServices device;
    LocalizeManager& localize = LocalizeManager::getInstance();
};

TEST_F(Localization, TextsFollowTheDeviceUntilALanguageIsChosen) {
    device.activity->language = "ja";
    const auto* name = GameDataManager::getInstance().findFungling(1)->name();
    EXPECT_EQ(localize.getLocalizedString(name), "種1");
    EXPECT_EQ(localize.getLocalizedString(name, "en"), "Kind 1");
    EXPECT_EQ(localize.getLocalizedString(nullptr), "");

    // A language of the enum that lacks the text gives an empty string, while a value outside the
    // enum, 9 here, falls back to English.
    localize.setLangType(LangType::TraditionalChinese);
    EXPECT_EQ(localize.getLocalizedString(name), "");
    localize.setLangType(static_cast<LangType>(9));
    EXPECT_EQ(localize.getLocalizedString(name), "Kind 1");
}

TEST_F(Localization, AVariantIsNamedBeforeTheLastExtension) {
    // "_en.png" and "noext_en" exist on purpose: ".png" and "noext" still have to come back
    // unchanged, since one has nothing before its dot and the other has no dot.
    for (const char* asset : {"a.b_en.c", "a_en.b.", "_en.png", "noext_en"}) {
        game.writeAsset(asset);
    }
    EXPECT_EQ(localize.getLocalizedFilePath("a.b.c"), "a.b_en.c");
    EXPECT_EQ(localize.getLocalizedFilePath("a.b."), "a_en.b.");
    for (const char* unchanged : {".png", "noext", "other.png", ""}) {
        EXPECT_EQ(localize.getLocalizedFilePath(unchanged), unchanged);
    }

    localize.setLangType(LangType::Japanese);
    EXPECT_EQ(localize.getLocalizedFilePath("a.b.c"), "a.b.c");
}

TEST_F(Localization, ResidentTexturesOutlastSweepsAndFollowTheLanguage) {
    for (const char* asset : {"atlas.png", "atlas_ja.png"}) {
        game.writeAsset(asset, engine::Image({1, 1}).encodePng());
    }
    auto& cache = engine::TextureCache::getInstance();
    PermanentTextures::getInstance().addTexture("atlas.png");
    // Weak pointers do not own the texture, so only the permanent set can keep it alive through a
    // sweep.
    const engine::WeakPtr neutral = cache.addImage("atlas.png");
    cache.removeUnusedTextures();
    EXPECT_NE(neutral.get(), nullptr);

    localize.setLangType(LangType::Japanese);
    const engine::WeakPtr japanese = cache.addImage("atlas_ja.png");
    cache.removeUnusedTextures();
    EXPECT_EQ(neutral.get(), nullptr);
    EXPECT_NE(japanese.get(), nullptr);
}

TEST_F(Localization, StringsTakeArgumentsAndAMissingOneIsAContentFault) {
    game.setString("SCORE", "{} has {} {{points}}");
    std::vector<std::string> faults;
    engine::log::setContentFaultObserver([&](const std::string& line) { faults.push_back(line); });

    EXPECT_EQ(StringTableData::getString("SCORE", "Pip", 4294967295u), "Pip has 4294967295 {points}");
    EXPECT_FALSE(StringTableData::hasString("ABSENT"));
    EXPECT_EQ(StringTableData::getString("ABSENT"), "");
    localize.setLangType(LangType::Japanese);
    EXPECT_EQ(StringTableData::getString("WAIT_UPDATE"), "");

    // ABSENT stands here once although it was asked for twice: hasString raises no fault.
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("ABSENT"), testing::HasSubstr("WAIT_UPDATE")));
    // The observer refers to the local list, so it has to go before the list does.
    engine::log::setContentFaultObserver({});
}

}  // namespace
