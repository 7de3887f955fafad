/*
 * Sends HTTPS requests with libcurl, each on a thread started by std::async. send() copies the
 * current settings under the mutex; the thread then asks the interceptor, falls back to a
 * Transfer, and queues the callback for the main thread. The futures in transfers_ let
 * waitUntilIdle() wait for the threads, and abortAll() stops them through the shared flag
 * aborting_.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
constexpr long TotalTimeoutSeconds = 120;

/// One request on the wire.
class Transfer {
public:
    // Keeps references only, so the request and the flag must outlive the transfer.
    Transfer(const HttpRequest& request, const std::atomic<bool>& aborting) : request_(request), aborting_(aborting) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, since it still points to the header list.
        curl_easy_cleanup(curl_);
        curl_slist_free_all(headers_);
    }

    HttpResponse perform(const std::string& caFile) {
        setSafetyOptions(caFile);
        setRequestOptions();
        // An HTTP error such as 404 is still CURLE_OK and is returned with its status and body;
        // only a transfer that fails gives status 0.
        if (const CURLcode code = curl_easy_perform(curl_); code != CURLE_OK) {
            // The address stays out of the log: it may be a secret.
            log::warning("A request failed: {}", curl_easy_strerror(code));
            return {};
        }
        long status = 0;
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        // Moves the body out, so a Transfer performs only once.
        return {static_cast<int>(status), std::move(body_), info(CURLINFO_CONTENT_TYPE), info(CURLINFO_EFFECTIVE_URL)};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The call is variadic and converts nothing, so numbers must arrive in the exact type that
        // the option expects, mostly long.
        curl_easy_setopt(curl_, option, value);
    }

    std::string info(CURLINFO what) {
        const char* text = nullptr;
        curl_easy_getinfo(curl_, what, &text);
        // curl gives null when the answer named no content type.
        return text ? text : "";
    }

    void setSafetyOptions(const std::string& caFile) {
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        // The certificate directory is cleared along with it, or curl could still accept
        // certificates from its default one.
        if (!caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
            set(CURLOPT_CAPATH, nullptr);
        }
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT, TotalTimeoutSeconds);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.connectTimeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.readTimeout.count()));
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::shouldAbort);
        set(CURLOPT_XFERINFODATA, this);
    }

    void setRequestOptions() {
        set(CURLOPT_URL, request_.url.c_str());
        // curl does not copy the body, which stays alive in request_. The explicit size lets it
        // contain zero bytes.
        if (request_.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        for (const std::string& header : request_.headers) {
            headers_ = curl_slist_append(headers_, header.c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes curl fail the transfer, which ends as status 0.
        // With a limit of 100 and 90 bytes held, 10 more fit and 11 do not.
        if (self.body_.size() + count > self.request_.answerLimit) {
            return 0;
        }
        self.body_.append(bytes, count);
        return count;
    }

    static int shouldAbort(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Anything but zero makes curl end the transfer.
        return static_cast<Transfer*>(transfer)->aborting_;
    }

    const HttpRequest& request_;
    const std::atomic<bool>& aborting_;
    CURL* const curl_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
};

}  // namespace

HttpClient& HttpClient::getInstance() {
    // Never destroyed: a worker thread may still send while the process exits.
    static auto* const instance = new HttpClient;
    return *instance;
}

void HttpClient::send(HttpRequest request, Callback callback) {
    std::scoped_lock lock(mutex_);
    // Drops finished requests so that the list does not grow. The destructor of a future from
    // std::async waits for its thread, so removing a running one would block here.
    transfers_.remove_if(
        [](const auto& transfer) { return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // The interceptor and the file name are copied under the lock, so a later change affects only
    // later requests.
    auto work = [this, request = std::move(request), callback = std::move(callback), interceptor = interceptor_,
                 caFile = caFile_]() mutable {
        std::optional<HttpResponse> response = interceptor ? interceptor(request) : std::nullopt;
        if (!response) {
            response = Transfer(request, aborting_).perform(caFile);
        }
        // The callback may hold counted objects, which only the main thread may release.
        Director::getInstance().getScheduler().runOnMainThread(
            [callback = std::exchange(callback, nullptr), response = std::move(*response)] { callback(response); });
    };
    // Without the explicit policy the work could be deferred until someone waits for it.
    transfers_.push_back(std::async(std::launch::async, std::move(work)));
}

void HttpClient::setInterceptor(Interceptor interceptor) {
    std::scoped_lock lock(mutex_);
    interceptor_ = std::move(interceptor);
}

void HttpClient::setCaFile(std::string path) {
    std::scoped_lock lock(mutex_);
    caFile_ = std::move(path);
}

void HttpClient::waitUntilIdle() {
    std::list<std::future<void>> running;
    {
        std::scoped_lock lock(mutex_);
        // Takes the list away so that the lock is free during the wait. Requests sent from now on
        // are not waited for.
        running.swap(transfers_);
    }
    for (const auto& transfer : running) {
        transfer.wait();
    }
}

void HttpClient::abortAll() {
    aborting_ = true;
    // The flag must stay up until the threads have ended, or a transfer could miss it. An
    // interceptor does not see it and runs to its end.
    waitUntilIdle();
    aborting_ = false;
}

}  // namespace engine
