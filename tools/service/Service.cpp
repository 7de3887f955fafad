/*
 * Routes each request by method and path to a page, a small info answer or a step of the backup
 * protocol. A client creates a user, then begins an upload or a download, which gives it an
 * address with a ticket; posting to or getting that address moves the image. The store is reached
 * only under the mutex, in short blocks, and password hashes run between those blocks, limited by
 * a queue and by slots. Exceptions from any handler become InternalError in one place.
 */
#include "service/Service.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "service/Multipart.h"
#include "service/Secrets.h"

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
    // The Z is literal text, which holds because gmtime gives UTC.
    return {Status::Ok, "text/plain", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(now))};
}

std::optional<std::string> textMember(const Request& request, const std::string& name) {
    // The size is tested before parsing, so that a large body is never parsed as JSON.
    const auto body = request.body.size() <= LargestJsonBody ? engine::parseUntrustedJson(request.body) : std::nullopt;
    // The test for an object must come before the look-up, which picojson allows only on objects.
    // A missing member reads as null and so fails the test for a string.
    if (!body || !body->is<picojson::object>() || !body->get(name).is<std::string>()) {
        return std::nullopt;
    }
    return body->get(name).get<std::string>();
}

Json addressOf(const std::string& ticket, const Request& request) {
    return Json(fmt::format("{}{}{}", request.origin, TicketPath, ticket));
}

Response tooMany(std::chrono::seconds wait) {
    return {.status = Status::TooManyRequests, .retryAfter = wait};
}

/// Holds one of the slots for as long as it lives.
class Slot {
public:
    // Blocks while all slots are taken, so it must not be made while holding the mutex, or every
    // request to the store would wait too.
    explicit Slot(std::counting_semaphore<Service::HashesAtOnce>& slots) : slots_(slots) { slots_.acquire(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { slots_.release(); }

private:
    std::counting_semaphore<Service::HashesAtOnce>& slots_;
};

}  // namespace

Service::Options Service::forOnePlayer() {
    constexpr auto Unbounded = std::numeric_limits<std::int64_t>::max();
    // The limits are emptied explicitly, since leaving them out would give the defaults of
    // Options.
    return {.quota = {Unbounded, Unbounded}, .clientLimits = std::nullopt};
}

Service::Service(std::filesystem::path storeDirectory, std::filesystem::path pagesDirectory)
    : Service(std::move(storeDirectory), std::move(pagesDirectory), Options{}) {}

Service::Service(std::filesystem::path storeDirectory, std::filesystem::path pagesDirectory, Options options)
    : storeDirectory_(std::move(storeDirectory)), pages_(std::move(pagesDirectory)), quota_(options.quota) {
    if (options.clientLimits) {
        clientLimits_.emplace(*options.clientLimits);
    }
}

template <typename Hash>
auto Service::hashInSlot(const Hash& hash) {
    // Given back when the hash returns or throws.
    const Slot slot(hashingSlots_);
    return hash();
}

void Service::openStore() {
    // The lock is taken here because store() takes none itself; the mutex is not recursive, so
    // store() could not lock it for callers that already hold it.
    const std::scoped_lock lock(mutex_);
    store();
}

BackupStore& Service::store() {
    // When opening throws, the optional stays empty, and the next request tries again.
    return store_ ? *store_ : store_.emplace(storeDirectory_, quota_);
}

Response Service::answer(const Request& request) {
    // A body of exactly 1,048,576 bytes still passes.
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
        // Built from the request's own origin, so the client goes on with the host it has already
        // reached.
        return jsonOf({{"ZPS2StoreURLBase", Json(request.origin + ApiBasePath)}});
    }
    if (path == TimePath) {
        return currentTime();
    }
    if (path.starts_with(TicketPath)) {
        return sendImage(path.substr(TicketPath.size()));
    }
    return pages_.answer(path, request.origin);
}

Response Service::answerPost(const std::string& path, const Request& request) {
    if (path == CreatePath) {
        return createUser(request);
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

Response Service::createUser(const Request& request) {
    if (clientLimits_) {
        // Charged before the store is touched, so a refused client adds no user.
        if (const auto wait = clientLimits_->charge(request.client, ClientLimits::Cost::NewUser)) {
            return tooMany(*wait);
        }
    }
    std::optional<BackupStore::User> user;
    {
        const std::scoped_lock lock(mutex_);
        user = store().createUser();
    }
    if (!user) {
        return {Status::InsufficientStorage};
    }
    // The token comes back as "uuid" to begin an upload, the id as "key" to begin a download.
    return jsonOf({{"key", Json(user->id)}, {"uuid", Json(user->token)}});
}

Response Service::beginUpload(const Request& request) {
    const auto token = textMember(request, "uuid");
    if (!token) {
        return {Status::BadRequest};
    }
    // Declared out here so that the place in the queue is held until this function returns, and is
    // given up on every way out, refusals included.
    std::optional<HashTurn> turn;
    if (auto refusal = refuseHashing(request.client, turn)) {
        return *refusal;
    }
    std::optional<std::string> userId;
    {
        const std::scoped_lock lock(mutex_);
        userId = store().findUser(*token);
        // The image's size is not known yet; a full store has no room left for the smallest.
        if (userId && !store().hasRoomFor(*userId, 1)) {
            return {Status::InsufficientStorage};
        }
    }
    if (!userId) {
        return {Status::Unauthorized};
    }
    // The password leaves only in this answer; the store is handed its hash.
    const std::string password = secrets::newPassword();
    // The mutex is free here, so other requests can use the store during the slow hash. That is
    // why the store is locked twice, before and after.
    const std::string passwordHash = hashInSlot([&] { return secrets::hashPassword(password); });
    std::string ticket;
    {
        const std::scoped_lock lock(mutex_);
        ticket = store().beginUpload(*userId, passwordHash);
    }
    return jsonOf(
        {{"pass", Json(password)}, {"target", addressOf(ticket, request)}, {"params", Json(picojson::object())}});
}

Response Service::finishUpload(const std::string& ticket, const Request& request) {
    // The image is a view into the request's body, not a copy, so it is valid only as long as the
    // request.
    const auto image = findFormField(request.contentType, request.body, "file");
    if (!image || image->empty()) {
        return {Status::BadRequest};
    }
    const std::scoped_lock lock(mutex_);
    switch (store().finishUpload(ticket, *image)) {
        case BackupStore::Storing::Done: return {Status::NoContent};
        case BackupStore::Storing::Full: return {Status::InsufficientStorage};
        // Leaves the switch for the Forbidden below.
        case BackupStore::Storing::UnknownTicket: break;
    }
    return {Status::Forbidden};
}

Response Service::beginDownload(const Request& request) {
    const auto userId = textMember(request, "key");
    const auto password = textMember(request, "pass");
    if (!userId || !password) {
        return {Status::BadRequest};
    }
    std::optional<HashTurn> turn;
    if (auto refusal = refuseHashing(request.client, turn)) {
        return *refusal;
    }
    std::optional<std::string> passwordHash;
    std::int64_t mistake = 0;
    {
        const std::scoped_lock lock(mutex_);
        if (store().hasTooManyMistakes(*userId, request.client)) {
            return {Status::TooManyRequests};
        }
        passwordHash = store().findPasswordHash(*userId);
        // Counted along with the test of the limits, so that guesses at the same time cannot pass them together.
        mistake = store().countMistake(*userId, request.client);
    }
    // Passwords have no small letters, so a player may type either case.
    const std::string typed = boost::to_upper_copy(*password, std::locale::classic());
    // The test for a missing hash must stand first, since the check reads through it. An unknown
    // id therefore takes no slot.
    if (!passwordHash || !hashInSlot([&] { return secrets::isPasswordOf(*passwordHash, typed); })) {
        return {Status::NotFound};
    }
    std::optional<std::string> ticket;
    {
        const std::scoped_lock lock(mutex_);
        // The store was unlocked during the hash and may have changed since, so the hash that was
        // checked goes along, and no ticket means NotFound.
        ticket = store().beginDownload(*userId, *passwordHash, mistake);
    }
    return ticket ? jsonOf({{"url", addressOf(*ticket, request)}}) : Response{Status::NotFound};
}

Response Service::sendImage(const std::string& ticket) {
    std::optional<std::string> image;
    {
        // Held only for reading; the answer is built after the lock is gone.
        const std::scoped_lock lock(mutex_);
        image = store().readImage(ticket);
    }
    return image ? Response{Status::Ok, "application/octet-stream", std::move(*image)} : Response{Status::Forbidden};
}

std::optional<Response> Service::refuseHashing(const std::string& client, std::optional<HashTurn>& turn) {
    // Joining comes before the test, so that requests arriving together each see their own place:
    // with eight queued, the ninth gets 9 and is refused. Its place is freed when the caller drops
    // the turn.
    if (turn.emplace(hashesQueued_).place() > MostHashesQueued) {
        return Response{.status = Status::ServiceUnavailable, .retryAfter = ClientLimits::BusyWait};
    }
    if (!clientLimits_) {
        return std::nullopt;
    }
    // Asked before the charge, so a client refused for a hash in progress does not pay for the
    // attempt.
    auto started = clientLimits_->startHashing(client);
    if (!started) {
        return tooMany(ClientLimits::BusyWait);
    }
    // Kept inside the turn, so that the client's hold ends together with its place in the queue.
    turn->client.emplace(std::move(*started));
    if (const auto wait = clientLimits_->charge(client, ClientLimits::Cost::Hash)) {
        return tooMany(*wait);
    }
    return std::nullopt;
}

}  // namespace service
