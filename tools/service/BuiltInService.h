#pragma once

#include <filesystem>
#include <memory>

#include "engine/net/HttpClient.h"

namespace platform {
class Browser;
}

namespace service {

/// While it lives the game needs no server: requests to the built-in host are answered inside the process, and a page
/// of that host opens in the browser as a local file. Make it after the platform's services are set.
class BuiltInService {
public:
    explicit BuiltInService(const std::filesystem::path& storeDirectory);
    ~BuiltInService();
    BuiltInService(const BuiltInService&) = delete;
    BuiltInService& operator=(const BuiltInService&) = delete;

    /// What the HTTP client was given, for a test that puts its own faults in front of it.
    const engine::HttpClient::Interceptor& interceptor() const { return interceptor_; }

private:
    engine::HttpClient::Interceptor interceptor_;
    std::shared_ptr<platform::Browser> deviceBrowser_;
};

}  // namespace service
