#pragma once

#include <chrono>
#include <string>

namespace service {

/// A request, whether it came over the network or from the game in the same process.
struct Request {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string origin;  ///< "https://" and the host by which the client knows the service
    std::string target;  ///< the path, with any query
    std::string contentType;
    std::string body;
    std::string client;  ///< the sender's network address
};

enum class Status {
    Ok = 200,
    NoContent = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    PayloadTooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    ServiceUnavailable = 503,
    InsufficientStorage = 507,
};

struct Response {
    Status status = Status::Ok;
    std::string contentType;
    std::string body;
    std::chrono::seconds retryAfter{};  ///< for a refusal that will pass, how long to wait
};

}  // namespace service
