#include <fstream>

#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "platform/recording/RecordingServices.h"
#include "support/TemporaryDirectory.h"

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(SettingsTest, AFileOverridesKeyByKeyOrNotAtAll) {
    const TemporaryDirectory folder;
    const auto file = folder.path() / "mine.json";
    Settings mine = settings();
    std::ofstream(file) << R"({"caFile": "ca.pem", "termsUrl": {"en": "https://example.org/"}})";
    mine.overrideFrom(file);
    EXPECT_EQ(mine.caFile, "ca.pem");
    EXPECT_EQ(mine.termsUrl.at("en"), "https://example.org/");
    // The file names only "en", so the other languages keep their built-in address.
    EXPECT_THAT(mine.termsUrl.at("ja"), HasSubstr(BuiltInHost));
    EXPECT_THAT(mine.backupTimeUrl, HasSubstr(BuiltInHost));

    // The first text pairs a valid caFile with an unknown key. As caFile must still read "ca.pem"
    // afterwards, nothing may be applied before the whole file has passed.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"caFile": "other", "pageUrl": ""})", "unknown setting \"pageUrl\""},
        {R"({"caFile": 1})", "must be a text"},
        {R"({"termsUrl": "one"})", "each language"},
        {"[]", "not a JSON object"},
        {"{", "syntax error"},
    };
    for (const auto& [json, message] : faults) {
        // The temporary stream closes at the end of the statement, so the text is complete before
        // it is read.
        std::ofstream(file) << json;
        EXPECT_THAT([&] { mine.overrideFrom(file); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), HasSubstr(message))));
        EXPECT_EQ(mine.caFile, "ca.pem");
    }
    EXPECT_THROW(mine.overrideFrom(folder.path() / "none.json"), std::runtime_error);
}

TEST(BrowserTest, OpensOnlyWebAndMailAddresses) {
    RecordingBrowser browser;
    // The scheme is matched regardless of case, and a line break spoils even a web address.
    for (const char* url : {"HTTPS://a/", "file:///etc/passwd", "/bin/sh", "--manual", "javascript:x", "http://a/\nb",
                            "mailto:a@b", ""}) {
        browser.openUrl(url);
    }
    EXPECT_THAT(browser.opened, ElementsAre("HTTPS://a/", "mailto:a@b"));
}

TEST(LinkServiceTest, ALinkWaitsForAListenerAndIsHeardOnce) {
    struct Listener : LinkService::Listener {
        void OnDynamicLinkReceived(const Link& link) override { urls.push_back(link.url); }
        std::vector<std::string> urls;
    } outgoing, incoming;
    LinkService service;
    service.deliver({"early"});
    service.setListener(&outgoing);
    service.setListener(&incoming);
    // This listener has already been replaced, so removing it must leave the current one in place.
    service.removeListener(&outgoing);
    service.deliver({"late"});
    service.fetch();
    EXPECT_THAT(outgoing.urls, ElementsAre("early"));
    EXPECT_THAT(incoming.urls, ElementsAre("late"));
}

TEST(RotationSettingsTest, ChoosesTheShapeThatIsAllowed) {
    using enum Orientation;
    using Type = RotationSettings::Type;
    // A false first flag keeps the current orientation, whatever the rest says. Otherwise the type
    // outranks the device, and a false last flag gives Portrait even where the type is Landscape.
    const std::tuple<RotationSettings, Orientation, Orientation, Orientation> cases[] = {
        {{true, Type::Device, true}, Portrait, Landscape, Landscape},
        {{false, Type::Device, true}, Portrait, Landscape, Portrait},
        {{false, Type::Portrait, false}, Landscape, Portrait, Landscape},
        {{true, Type::Landscape, false}, Landscape, Landscape, Portrait},
        {{true, Type::Landscape, true}, Portrait, Portrait, Landscape},
        {{true, Type::Portrait, true}, Landscape, Landscape, Portrait},
    };
    for (const auto& [settings, current, device, expected] : cases) {
        EXPECT_EQ(settings.choose(current, device), expected);
    }
}

}  // namespace
