/*
 * Downloads a small text of the form "key,address" and splits it into the two values that the
 * getters return. A fetch sets the state to Fetching, and its answer, good or bad, sets it to
 * Answered; isOk_ tells the two apart.
 */
#include "app/title/WebInfoManager.h"

#include <cstdlib>

#include <boost/algorithm/string/trim.hpp>
#include <fmt/format.h>

#include "engine/net/HttpClient.h"
#include "foundation/text/LocalizeManager.h"
#include "platform/Settings.h"

using namespace engine;

namespace {

constexpr const char* Prefix = "velta/velta_";
constexpr const char* Os = "and";
constexpr std::size_t LongestFile = 4096;

}  // namespace

std::string WebInfoManager::getInfoSettingFileUrl() {
    return fmt::format("{}{}{}_{}.txt?ignoreCache={}", platform::settings().infoUrl, Prefix, Os,
                       LocalizeManager::getInstance().getLangCode(), std::rand());
}

void WebInfoManager::fetchLatestInfo() {
    if (state_ == State::Fetching) {
        return;
    }
    isOk_ = false;
    state_ = State::Fetching;
    HttpClient::getInstance().send({.url = getInfoSettingFileUrl(), .answerLimit = LongestFile},
                                   guarded(this, [this](const HttpResponse& response) { responseCallback(response); }));
}

void WebInfoManager::responseCallback(const HttpResponse& response) {
    state_ = State::Answered;
    // A failed status skips the parsing, so the key and address of an earlier answer stay.
    // Trimming keeps a final line break out of the address.
    isOk_ = response.status == HttpResponse::StatusOk && setInfoKeyAndUrl(boost::trim_copy(response.body));
}

bool WebInfoManager::setInfoKeyAndUrl(const std::string& text) {
    const std::size_t comma = text.find(',');
    // Exactly one comma with text on both sides: "a,b" passes, while "a", ",b", "a," and "a,b,c"
    // fail and empty both fields.
    const bool hasTwoFields = comma != text.npos && comma == text.rfind(',') && comma > 0 && comma + 1 < text.size();
    key_ = hasTwoFields ? text.substr(0, comma) : "";
    url_ = hasTwoFields ? text.substr(comma + 1) : "";
    return hasTwoFields;
}
