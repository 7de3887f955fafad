#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One request to the network, with the limits it runs under.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  ///< each "Name: value"
    std::string body;
    std::chrono::seconds connectTimeout{10};
    std::chrono::seconds readTimeout{15};  ///< the longest silence once connected
    std::size_t answerLimit = 8 << 20;     ///< bytes; a longer answer is a failure
};

/// What came back for a request.
struct HttpResponse {
    static constexpr int StatusOk = 200;

    int status = 0;  ///< 0 when no whole answer came
    std::string body;
    std::string contentType;
    std::string url;  ///< where the answer came from, after redirects

    bool isSuccess() const { return status >= 200 && status < 300; }
};

/// The one way to the network. It speaks only HTTPS with a checked certificate, also after a redirect. Each request
/// runs on a thread of its own and is answered exactly once, on the main thread. Safe on any thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Runs on the request's thread and may answer in place of the network.
    using Interceptor = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    static HttpClient& getInstance();

    void send(HttpRequest request, Callback callback);

    void setInterceptor(Interceptor interceptor);
    /// Trusts the certificates of this file in place of the system's; empty returns to those.
    void setCaFile(std::string path);

    /// Blocks until the answer of every request sent so far waits in the main thread's queue.
    void waitUntilIdle();
    /// Ends the requests in progress with status 0 and waits for their threads.
    void abortAll();

private:
    HttpClient() = default;

    std::mutex mutex_;
    std::list<std::future<void>> transfers_;
    Interceptor interceptor_;
    std::string caFile_;
    std::atomic<bool> aborting_ = false;
};

}  // namespace engine
