#include "service/tls/TlsServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "service/Service.h"

using namespace std::chrono_literals;

namespace service {
namespace {

using Routing = httplib::Server::HandlerResponse;

constexpr auto LongestSilence = 5s;
/// More than the hashes that may be queued, which leaves threads for the requests that need none.
constexpr int ThreadCount = 2 * Service::MostHashesQueued;

/// The library hands out its own, changeable request as a constant.
httplib::Request& changeable(const httplib::Request& request) {
    return const_cast<httplib::Request&>(request);
}

/// The host comes back to the client inside addresses and pages.
bool hasPlainHost(const httplib::Request& request) {
    constexpr const char* Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]";
    const std::string host = request.get_header_value("Host");
    return !host.empty() && host.find_first_not_of(Allowed) == host.npos;
}

Request describe(const httplib::Request& request, Request::Method method) {
    return {.method = method,
            .origin = "https://" + request.get_header_value("Host"),
            .target = request.target,
            .contentType = request.get_header_value("Content-Type"),
            .client = request.remote_addr};
}

void reply(httplib::Response& out, const Response& response) {
    out.status = static_cast<int>(response.status);
    if (response.retryAfter.count() > 0) {
        out.set_header("Retry-After", std::to_string(response.retryAfter.count()));
    }
    if (!response.contentType.empty()) {
        out.set_content(response.body, response.contentType);
    }
}

/// Deals with everything but a POST before the library reads any body.
Routing answerUnlessPost(Service& service, const httplib::Request& request, httplib::Response& out) {
    changeable(request).ranges.clear();  // answers are always whole
    if (!hasPlainHost(request)) {
        reply(out, {Status::BadRequest});
    } else if (request.method == "POST") {
        return Routing::Unhandled;
    } else if (request.method == "GET" || request.method == "HEAD") {
        reply(out, service.answer(describe(request, Request::Method::Get)));
    } else {
        reply(out, {Status::MethodNotAllowed});
    }
    return Routing::Handled;
}

void answerPost(Service& service, const httplib::Request& request, httplib::Response& out,
                const httplib::ContentReader& read) {
    Request post = describe(request, Request::Method::Post);
    // Without its type a form arrives as it was sent, and is read by the same code as inside the game.
    changeable(request).headers.erase("Content-Type");
    // Counted here, since the library's own limit misses chunked and compressed bodies.
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        return post.body.append(bytes, count).size() <= Service::LargestBody;
    });
    const Status refusal = post.body.size() > Service::LargestBody ? Status::PayloadTooLarge : Status::BadRequest;
    reply(out, isWhole ? service.answer(post) : Response{refusal});
}

}  // namespace

TlsServer::TlsServer(Service& service, const Options& options)
    : server_(std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str())) {
    if (!server_->is_valid()) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", options.certificateFile, options.keyFile));
    }
    server_->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    server_->set_read_timeout(LongestSilence.count());
    server_->set_write_timeout(LongestSilence.count());
    // One request to a connection, so that the rest of a refused body is never read as the next.
    server_->set_keep_alive_max_count(1);
    server_->set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
    server_->set_pre_routing_handler(
        [&service](const auto& request, auto& out) { return answerUnlessPost(service, request, out); });
    server_->Post("[^]*", [&service](const auto& request, auto& out, const httplib::ContentReader& read) {
        answerPost(service, request, out, read);
    });
    listenAt(options);
}

void TlsServer::listenAt(const Options& options) {
    // The library's default would let a second server take a share of the same port.
    server_->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (options.port == 0) {
        port_ = server_->bind_to_any_port(options.host);
    } else if (server_->bind_to_port(options.host, options.port)) {
        port_ = options.port;
    }
    if (port_ <= 0) {
        throw std::runtime_error(fmt::format("Cannot listen at {}:{}", options.host, options.port));
    }
    serving_ = std::async(std::launch::async, [this] { server_->listen_after_bind(); });
    // A server that is not running yet would miss its stop().
    while (!server_->is_running() && serving_.wait_for(1ms) == std::future_status::timeout) {
    }
}

TlsServer::~TlsServer() {
    server_->stop();
    serving_.wait();
}

}  // namespace service
