/*
 * Feeds prepared answers to the fetch of a key and an address and checks that anything but exactly
 * these two, with status 200, leaves the manager answered but not ok. Every request is
 * intercepted, so no network is needed.
 */
#include <gmock/gmock.h>

#include "app/title/WebInfoManager.h"
#include "engine/net/HttpClient.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(WebInfoManager, TakesOnlyAKeyAndAnAddressFromAnAnswerOf200) {
    const std::pair<HttpResponse, std::string> cases[] = {
        {{200, " k7,https://a.example/\r\n"}, "k7|https://a.example/"},
        {{200, "k7"}, ""},
        {{200, ",https://a.example/"}, ""},
        {{200, "k7,\n"}, ""},
        {{200, "k7,https://a.example/,b"}, ""},
        {{404, "k7,https://a.example/"}, ""},
        {{0, ""}, ""},
    };
    Stage stage;
    std::set<std::string> urls;
    for (const auto& [answer, expected] : cases) {
        HttpClient::getInstance().setInterceptor([&urls, answer = answer](const HttpRequest& request) {
            EXPECT_TRUE(urls.insert(request.url).second) << "a cache could answer";
            return answer;
        });
        const auto info = makeRef<WebInfoManager>();
        info->fetchLatestInfo();
        // The second call must not send another request: the set ends with one address for each
        // case, and a repeated address would fail in the interceptor.
        info->fetchLatestInfo();
        HttpClient::getInstance().waitUntilIdle();
        stage.frames();
        EXPECT_EQ(info->getState(), WebInfoManager::State::Answered);
        EXPECT_EQ(info->isOk() ? info->getKey() + "|" + info->getUrl() : "", expected) << answer.body;
    }
    EXPECT_EQ(urls.size(), std::size(cases));
    EXPECT_THAT(urls,
                testing::Each(testing::StartsWith("https://funglings.invalid/velta/velta_and_en.txt?ignoreCache=")));
}

}  // namespace
