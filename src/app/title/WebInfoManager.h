#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
struct HttpResponse;
}

/// Fetches the info file, which names the current notice: a key that changes with each notice, and its page.
class WebInfoManager : public engine::Ref {
public:
    enum class State { Created, Fetching, Answered };

    /// For the language in force, with a random query that no cache has seen.
    static std::string getInfoSettingFileUrl();

    /// Does nothing while a fetch is under way.
    void fetchLatestInfo();

    State getState() const { return state_; }
    /// Whether the last answer gave a key and an address.
    bool isOk() const { return isOk_; }
    const std::string& getKey() const { return key_; }
    const std::string& getUrl() const { return url_; }

private:
    void responseCallback(const engine::HttpResponse& response);
    bool setInfoKeyAndUrl(const std::string& text);

    State state_ = State::Created;
    bool isOk_ = false;
    std::string key_;
    std::string url_;
};
