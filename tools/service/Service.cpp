#include "service/Service.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "service/Multipart.h"

namespace service {
namespace {

using Json = picojson::value;

constexpr const char* ManifestPath = "/manifest/prod.json";
constexpr const char* TimePath = "/api/time";
constexpr const char* ApiBasePath = "/api/";
constexpr const char* CreatePath = "/api/prod/create";
constexpr const char* UploadPath = "/api/prod/upload";
constexpr const char* DownloadPath = "/api/prod/download";
constexpr std::string_view TicketPath = "/images/";
constexpr std::size_t LargestJsonBody = 1024;

Response jsonOf(const picojson::object& members) {
    return {Status::Ok, "application/json", Json(members).serialize()};
}

Response currentTime() {
    const std::time_t now = engine::Clock::toTimeT(engine::Clock::now());
    return {Status::Ok, "text/plain", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(now))};
}

std::optional<std::string> textMember(const Request& request, const std::string& name) {
    const auto body = request.body.size() <= LargestJsonBody ? engine::parseUntrustedJson(request.body) : std::nullopt;
    if (!body || !body->is<picojson::object>() || !body->get(name).is<std::string>()) {
        return std::nullopt;
    }
    return body->get(name).get<std::string>();
}

Json addressOf(const std::string& ticket, const Request& request) {
    return Json(fmt::format("{}{}{}", request.origin, TicketPath, ticket));
}

}  // namespace

Service::Service(std::filesystem::path storeDirectory, std::filesystem::path pagesDirectory)
    : storeDirectory_(std::move(storeDirectory)), pages_(std::move(pagesDirectory)) {}

void Service::openStore() {
    const std::scoped_lock lock(mutex_);
    store();
}

BackupStore& Service::store() {
    return store_ ? *store_ : store_.emplace(storeDirectory_);
}

Response Service::answer(const Request& request) {
    if (request.body.size() > LargestBody) {
        return {Status::PayloadTooLarge};
    }
    try {
        const std::string path = pathOf(request.target);
        return request.method == Request::Method::Get ? answerGet(path, request) : answerPost(path, request);
    } catch (const std::exception& error) {
        engine::log::error("The backup store in {} failed: {}", storeDirectory_.string(), error.what());
        return {Status::InternalError};
    }
}

Response Service::answerGet(const std::string& path, const Request& request) {
    if (path == ManifestPath) {
        return jsonOf({{"ZPS2StoreURLBase", Json(request.origin + ApiBasePath)}});
    }
    if (path == TimePath) {
        return currentTime();
    }
    if (path.starts_with(TicketPath)) {
        const std::scoped_lock lock(mutex_);
        return sendImage(path.substr(TicketPath.size()));
    }
    return pages_.answer(path, request.origin);
}

Response Service::answerPost(const std::string& path, const Request& request) {
    // One at a time, which also keeps guesses from racing past their limit.
    const std::scoped_lock lock(mutex_);
    if (path == CreatePath) {
        return createUser();
    }
    if (path == UploadPath) {
        return beginUpload(request);
    }
    if (path == DownloadPath) {
        return beginDownload(request);
    }
    if (path.starts_with(TicketPath)) {
        return finishUpload(path.substr(TicketPath.size()), request);
    }
    return {Status::NotFound};
}

Response Service::createUser() {
    const BackupStore::User user = store().createUser();
    return jsonOf({{"key", Json(user.id)}, {"uuid", Json(user.token)}});
}

Response Service::beginUpload(const Request& request) {
    const auto token = textMember(request, "uuid");
    if (!token) {
        return {Status::BadRequest};
    }
    const auto upload = store().beginUpload(*token);
    if (!upload) {
        return {Status::Unauthorized};
    }
    return jsonOf({{"pass", Json(upload->password)},
                   {"target", addressOf(upload->ticket, request)},
                   {"params", Json(picojson::object())}});
}

Response Service::finishUpload(const std::string& ticket, const Request& request) {
    const auto image = findFormField(request.contentType, request.body, "file");
    if (!image || image->empty()) {
        return {Status::BadRequest};
    }
    return {store().finishUpload(ticket, *image) ? Status::NoContent : Status::Forbidden};
}

Response Service::beginDownload(const Request& request) {
    const auto userId = textMember(request, "key");
    const auto password = textMember(request, "pass");
    if (!userId || !password) {
        return {Status::BadRequest};
    }
    if (store().hasTooManyMistakes(*userId, request.client)) {
        return {Status::TooManyRequests};
    }
    // Passwords have no small letters, so a player may type either case.
    const auto ticket =
        store().beginDownload(*userId, boost::to_upper_copy(*password, std::locale::classic()), request.client);
    return ticket ? jsonOf({{"url", addressOf(*ticket, request)}}) : Response{Status::NotFound};
}

Response Service::sendImage(const std::string& ticket) {
    auto image = store().readImage(ticket);
    return image ? Response{Status::Ok, "application/octet-stream", std::move(*image)} : Response{Status::Forbidden};
}

}  // namespace service
