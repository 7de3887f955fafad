/*
 * Answers HTTP requests to the built-in host from a Service in the same process, and opens that
 * host's pages from files on disk. builtInTargetOf decides for both: for an address of another
 * host the interceptor returns nothing, and the browser passes the address to the device's own.
 * Construction puts both hooks in place; destruction clears the interceptor and puts the earlier
 * browser back.
 */
#include "service/BuiltInService.h"

#include "platform/Services.h"
#include "service/Service.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace service {
namespace {

/// What follows the host, when the address is one of the built-in host.
std::optional<std::string> builtInTargetOf(const std::string& url) {
    const std::string origin = builtInOrigin();
    // The slash in the match keeps out a longer host name that merely begins with the origin. It
    // stays in the target, so the origin followed by /a?b gives /a?b.
    return url.starts_with(origin + '/') ? std::optional(url.substr(origin.size())) : std::nullopt;
}

std::string contentTypeOf(const HttpRequest& request) {
    constexpr std::string_view Name = "Content-Type: ";
    for (const std::string& header : request.headers) {
        if (header.starts_with(Name)) {
            return header.substr(Name.size());
        }
    }
    return {};
}

std::optional<HttpResponse> answerIfBuiltIn(Service& service, const HttpRequest& request) {
    const auto target = builtInTargetOf(request.url);
    if (!target) {
        return std::nullopt;
    }
    const auto method = request.method == HttpRequest::Method::Get ? Request::Method::Get : Request::Method::Post;
    const Response response = service.answer({method, builtInOrigin(), *target, contentTypeOf(request), request.body});
    // A body of exactly the limit passes. A longer one gives a default response rather than
    // nothing, so the request still counts as answered here.
    if (response.body.size() > request.answerLimit) {
        return HttpResponse();
    }
    return HttpResponse{static_cast<int>(response.status), response.body, response.contentType, request.url};
}

class LocalPagesBrowser final : public platform::Browser {
public:
    explicit LocalPagesBrowser(std::shared_ptr<Browser> device) : device_(std::move(device)) {}

    bool openFile(const std::filesystem::path& file) override { return device_->openFile(file); }

private:
    bool openCheckedUrl(const std::string& url) override {
        const auto target = builtInTargetOf(url);
        if (!target) {
            return device_->openUrl(url);
        }
        // A page that is not found makes the call fail; the address is not handed on to the
        // device's browser.
        const auto file = pages_.findFile(pathOf(*target));
        return file && openFile(*file);
    }

    std::shared_ptr<Browser> device_;
    Pages pages_{Pages::bakedDirectory()};
};

}  // namespace

BuiltInService::BuiltInService(const std::filesystem::path& storeDirectory)
    : deviceBrowser_(platform::services().browser) {
    // Shared with the requests' threads, which may outlast this object.
    const auto service = std::make_shared<Service>(storeDirectory, Pages::bakedDirectory(), Service::forOnePlayer());
    interceptor_ = [service](const HttpRequest& request) { return answerIfBuiltIn(*service, request); };
    HttpClient::getInstance().setInterceptor(interceptor_);
    platform::services().browser = std::make_shared<LocalPagesBrowser>(deviceBrowser_);
}

BuiltInService::~BuiltInService() {
    HttpClient::getInstance().setInterceptor(nullptr);
    platform::services().browser = deviceBrowser_;
}

}  // namespace service
