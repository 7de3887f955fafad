// The info file as any server could give it: the title takes a notice's key and page from it.

#include <cstdlib>

#include "FuzzInput.h"
#include "app/title/WebInfoManager.h"
#include "platform/recording/RecordingServices.h"
#include "support/Stage.h"
#include "support/TestGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TestGame game;
    static platform::RecordingServices device;
    static Stage stage;
    const engine::HttpResponse answer = answerOf({reinterpret_cast<const char*>(data), size});
    // The interceptor keeps a reference to this run's answer, so each run sets its own before it
    // fetches.
    engine::HttpClient::getInstance().setInterceptor([&answer](const engine::HttpRequest&) { return answer; });
    const auto info = engine::makeRef<WebInfoManager>();
    info->fetchLatestInfo();
    engine::HttpClient::getInstance().waitUntilIdle();
    stage.frames();
    const auto holdsOneField = [](const std::string& text) {
        return !text.empty() && text.find(',') == std::string::npos;
    };
    // Whatever the answer, the fetch has to end in Answered. isOk() may be false, but once it is
    // true neither text may be empty or hold a comma: a key of "a" passes, "" and "a,b" abort.
    if (info->getState() != WebInfoManager::State::Answered ||
        (info->isOk() && !(holdsOneField(info->getKey()) && holdsOneField(info->getUrl())))) {
        std::abort();
    }
    return 0;
}
