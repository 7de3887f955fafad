/*
 * Checks the desktop services against a real but emptied home directory: language, mail and
 * browser, sharing, credentials and analytics. The fixture points the environment at that home and
 * puts small scripts in place of the helper programs. A case calls a service, then reads the
 * arguments that a script wrote down or the files that the service left.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopServices.h"
#include "support/TemporaryDirectory.h"

using namespace platform;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// A file that cannot be read gives an empty text, so a comparison fails instead of the read.
std::string contentsOf(const fs::path& file) {
    return std::string(engine::asText(engine::Files::read(file.string()).value_or(engine::Bytes())));
}

/// glib reads the home and the user's folders once in a process, so the cases share one home, emptied for each.
const fs::path& emptiedHome() {
    static const TemporaryDirectory folder;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        fs::remove_all(entry.path());
    }
    return folder.path();
}

/// A desktop with an empty home, no keyring, and helper programs that only write down their arguments.
class DesktopServicesTest : public testing::Test {
protected:
    DesktopServicesTest() {
        // With PATH set to the home, only the two scripts below are found by name, which is why
        // they call mv by its full path.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "PATH"}) {
            setenv(variable, home.c_str(), 1);
        }
        // No socket exists at this address, so no keyring can be reached over the session bus.
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home / "no-bus").string()).c_str(), 1);
        for (const char* program : {"xdg-open", "xdg-email"}) {
            // printf repeats its format for each argument, so "a b" and "c" give <a b><c>. The
            // text goes to a .part file and is then renamed, so a waiting case never reads half of
            // it.
            std::ofstream(home / program) << "#!/bin/sh\nprintf '<%s>' \"$@\" > \"$0.part\"\n"
                                          << "/bin/mv \"$0.part\" \"$0.args\"\n";
            fs::permissions(home / program, fs::perms::owner_all);
        }
    }

    // Waits up to 2000 * 10 ms = 20 s for the script, which runs on its own. Removing the file
    // makes the next call wait for a new run.
    std::string takeArgumentsOf(const std::string& program) const {
        const fs::path file = home / (program + ".args");
        for (int tries = 0; tries < 2000 && !fs::exists(file); ++tries) {
            std::this_thread::sleep_for(10ms);
        }
        const std::string arguments = contentsOf(file);
        fs::remove(file);
        return arguments;
    }

    // Must stay declared before desktop, which is made from it.
    const fs::path home = emptiedHome();
    const Services desktop = makeDesktopServices(home, [] { return 1.f; });
};

TEST_F(DesktopServicesTest, TheLanguageIsTheFirstOfTheUsersThatTheGameSpeaks) {
    // LANGUAGE is a list in order of preference: de_DE:ja gives ja because German is not offered,
    // en_GB:ja stops at en, and C falls back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja"}, {"zh_TW.UTF-8", "zhtw"}, {"de_DE:ja", "ja"}, {"en_GB:ja", "en"}, {"C", "en"}};
    for (const auto& [locales, code] : cases) {
        setenv("LANGUAGE", locales, 1);
        EXPECT_EQ(desktop.activity->languageCode(), code) << locales;
    }
}

TEST_F(DesktopServicesTest, MailAndAddressesArriveAsArgumentsUntouched) {
    // Quotes, $(c), a semicolon and a line break would all change if a shell read them on the way.
    desktop.activity->openMailer("a; b", "$(c) 'd'\n-e");
    EXPECT_EQ(takeArgumentsOf("xdg-email"), "<--utf8><--subject><a; b><--body><$(c) 'd'\n-e>");
    EXPECT_TRUE(desktop.browser->openUrl("https://a/?b=`c`&d"));
    EXPECT_EQ(takeArgumentsOf("xdg-open"), "<https://a/?b=`c`&d>");
    fs::remove(home / "xdg-open");
    EXPECT_FALSE(desktop.browser->openUrl("https://a/"));
}

TEST_F(DesktopServicesTest, EachSharedPictureGetsACopyOfItsOwn) {
    for (const char* name : {"Funglings-001.png", "Funglings-002.png"}) {
        // Both rounds overwrite the same source, so only a separate, numbered copy can hold the
        // right text each time.
        std::ofstream(home / "card.png") << name;
        desktop.activity->share(home / "card.png");
        const fs::path copy = home / "Pictures" / name;
        EXPECT_EQ(takeArgumentsOf("xdg-open"), "<" + copy.string() + ">");
        EXPECT_EQ(contentsOf(copy), name);
    }
}

TEST_F(DesktopServicesTest, WithoutAKeyringCredentialsGoToAPrivateFileOfTheDataDirectory) {
    ASSERT_TRUE(desktop.credentials->write("token", "old"));
    // The later write replaces the first, and the quote in the value must survive the JSON file.
    ASSERT_TRUE(desktop.credentials->write("token", "s\"ecret"));
    ASSERT_TRUE(desktop.credentials->write("password", "p"));
    desktop.credentials->remove("password");
    EXPECT_EQ(fs::status(home / "credentials.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // New services on the same directory stand for a restart: the token is read from the file, and
    // the removed password stays gone.
    const auto afterRestart = makeDesktopServices(home, {}).credentials;
    EXPECT_EQ(afterRestart->read("token"), "s\"ecret");
    EXPECT_EQ(afterRestart->read("password"), std::nullopt);

    // A data directory that does not exist makes reads empty and writes fail.
    const auto elsewhere = makeDesktopServices(home / "missing", {}).credentials;
    EXPECT_EQ(elsewhere->read("token"), std::nullopt);
    EXPECT_FALSE(elsewhere->write("token", "t"));
}

TEST_F(DesktopServicesTest, AnalyticsAreJsonLinesOfLimitedSize) {
    // 24 hours after the epoch, hence 1970-01-02 in the lines below.
    engine::Clock::pin(engine::Clock::TimePoint(24h));
    desktop.analytics->logEvent("harvest", {{"kind", "a\nb"}});
    desktop.activity->sendAttributionEvent("start", {});
    EXPECT_EQ(contentsOf(home / "analytics.jsonl"),
              R"({"name":"harvest","parameters":{"kind":"a\nb"},"time":"1970-01-02T00:00:00Z","type":"event"}
{"name":"start","parameters":{},"time":"1970-01-02T00:00:00Z","type":"attribution"}
)");

    // Writes a little over 1,000,000 bytes. file_size throws if a file is missing, so the older
    // file has to exist too, and the newest entry, 99, must be in the current one.
    for (int i = 0; i < 100; ++i) {
        desktop.analytics->setUserProperty(std::to_string(i), std::string(10'000, 'x'));
    }
    EXPECT_LE(fs::file_size(home / "analytics.jsonl"), AnalyticsFile::SizeLimit);
    EXPECT_LE(fs::file_size(home / "analytics.old.jsonl"), AnalyticsFile::SizeLimit);
    EXPECT_NE(contentsOf(home / "analytics.jsonl").find(R"("name":"99")"), std::string::npos);
}

}  // namespace
