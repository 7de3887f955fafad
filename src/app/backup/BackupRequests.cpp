/*
 * Speaks the backup service's protocol over an injected fetch function. The layers build on one
 * another: SendRequestToZPS gives a status and bytes, GetStringDataFromServer turns a 200 into
 * Success, GetZPSEntitiesFromServer parses the text into an object, and the calls above them pick
 * out the members they need. The base address has to be fetched first, since the user, upload and
 * download addresses are built on it. UploadDataToServer goes round these layers and needs the
 * target and fields from GetUploadParamsFromServer.
 */
#include "app/backup/BackupRequests.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/backup/BackupRecords.h"
#include "app/backup/BackupResultCode.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/Settings.h"

using namespace engine;
using namespace BackupResultCode;
using TextMap = BackupRequests::TextMap;

namespace {

constexpr const char* Environment = "prod";
constexpr const char* ApplicationName = "velta";
constexpr const char* Boundary = "---------------------------14737809831466499882746641449";

constexpr int HttpNoContent = 204;
constexpr int HttpUnauthorized = 401;
constexpr int HttpNotFound = 404;

constexpr std::size_t LongestTextAnswer = 64 << 10;
constexpr std::chrono::seconds UploadConnectTimeout{10};
constexpr std::chrono::seconds UploadReadTimeout{5};

TextMap apiMembers(TextMap members = {}) {
    members.insert({{"app", ApplicationName}, {"env", Environment}});
    return members;
}

std::string toJson(const TextMap& members) {
    return picojson::value(picojson::object(members.begin(), members.end())).serialize();
}

/// A text that is no JSON has no members, which the caller then misses.
int GetZPSEntities(const std::string& text, picojson::object& entities) {
    const picojson::value answer = parseUntrustedJson(text).value_or(picojson::value(picojson::object()));
    // Text that did not parse has become an empty object and passes here; only valid JSON of
    // another kind, such as "[1]", is refused.
    if (!answer.is<picojson::object>()) {
        return AnswerNotAnObject;
    }
    entities = answer.get<picojson::object>();
    return Success;
}

// Leaves value untouched unless the member exists with exactly type T; a number where a string is
// expected counts as missing.
template <class T>
bool readMember(const picojson::object& entities, const std::string& name, T& value) {
    const auto found = entities.find(name);
    if (found == entities.end() || !found->second.is<T>()) {
        return false;
    }
    value = found->second.get<T>();
    return true;
}

/// The server's field must not be able to end its header, or its part, and write the rest of the form.
bool staysInItsPart(const std::string& name, const std::string& value) {
    // A name sits inside a quoted header, so control characters, quotes and backslashes are
    // refused; a value follows the blank line and need only lack the boundary. Reading bytes as
    // unsigned keeps UTF-8 bytes above 127 from comparing as negative and being refused.
    return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; }) &&
           value.find(Boundary) == value.npos;
}

bool readFormFields(const picojson::object& entities, TextMap& fields) {
    picojson::object params;
    // Stops at the first bad member, so fields may be left half filled when this returns false; an
    // empty "params" object is accepted.
    return readMember(entities, "params", params) && std::ranges::all_of(params, [&](const auto& member) {
               std::string& value = fields[member.first];
               return readMember(params, member.first, value) && staysInItsPart(member.first, value);
           });
}

std::string buildForm(const TextMap& fields, std::string_view image) {
    // The delimiter starts with the line break that ends the content before it, and a line break
    // after it opens the next part. With one field the form runs: delimiter, field, delimiter,
    // file part, delimiter and the closing "--".
    const std::string delimiter = fmt::format("\r\n--{}", Boundary);
    std::string form = delimiter + "\r\n";
    for (const auto& [name, value] : fields) {
        form += fmt::format("Content-Disposition: form-data; name=\"{}\"\r\n\r\n{}{}\r\n", name, value, delimiter);
    }
    form += "Content-Disposition: form-data; name=\"file\"; filename=\"backup.bin\"\r\n";
    form += "Content-Type: application/octet-stream\r\n\r\n";
    return form.append(image) + delimiter + "--\r\n";
}

}  // namespace

// The base must bring its own trailing slash: "b/" gives "b/prod/create". The next two work the
// same way.
std::string ZPSAPI::CreateAPIURL_ZPSUser(const std::string& base) {
    return base + Environment + "/create";
}

std::string ZPSAPI::CreateAPIURL_UploadParams(const std::string& base) {
    return base + Environment + "/upload";
}

std::string ZPSAPI::CreateAPIURL_URL(const std::string& base) {
    return base + Environment + "/download";
}

std::string ZPSAPI::CreateAPIURL_NOW() {
    return platform::settings().backupTimeUrl;
}

int BackupRequests::SendRequestToZPS(HttpRequest request, std::string& bytes) {
    HttpResponse response = fetch_(std::move(request));
    bytes = response.status == HttpResponse::StatusOk ? std::move(response.body) : "";
    // A status of 0 becomes Unanswered (1005), which cannot be mistaken for a three-digit HTTP
    // status.
    return response.status > 0 ? response.status : Unanswered;
}

int BackupRequests::GetStringDataFromServer(Method method, const std::string& url, const TextMap& members,
                                            std::string& text) {
    const std::string body = method == Method::Post ? toJson(members) : "";
    const int status =
        SendRequestToZPS({.method = method, .url = url, .body = body, .answerLimit = LongestTextAnswer}, text);
    // A 401 blanks the stored check value, so a BackupRun made after that write loads no token and
    // asks for a new user. The current request still fails with 401.
    if (status == HttpUnauthorized) {
        BackupRecords::DiscardUserInfoFromUserDefaults();
    }
    return status == HttpResponse::StatusOk ? Success : status;
}

int BackupRequests::GetZPSEntitiesFromServer(Method method, const std::string& url, const TextMap& members,
                                             picojson::object& entities) {
    std::string text;
    const int code = GetStringDataFromServer(method, url, members, text);
    return code == Success ? GetZPSEntities(text, entities) : code;
}

int BackupRequests::GetZPS2StoreURLBaseFromServer(std::string& base) {
    picojson::object answer;
    const int code = GetZPSEntitiesFromServer(Method::Get, platform::settings().backupManifestUrl, {}, answer);
    if (code != Success) {
        return code;
    }
    return readMember(answer, "ZPS2StoreURLBase", base) ? Success : BadAnswerMember;
}

int BackupRequests::GetTimeStampFromServer(std::string& stamp) {
    return GetStringDataFromServer(Method::Get, ZPSAPI::CreateAPIURL_NOW(), {}, stamp);
}

int BackupRequests::GetUserInfoFromServer(const std::string& base, std::string& userId, std::string& token) {
    picojson::object answer;
    const int code = GetZPSEntitiesFromServer(Method::Post, ZPSAPI::CreateAPIURL_ZPSUser(base), apiMembers(), answer);
    if (code == Success && readMember(answer, "key", userId) && readMember(answer, "uuid", token)) {
        return Success;
    }
    // Never leaves half a pair: an answer with "key" but no "uuid" clears the id that was already
    // filled in.
    userId.clear();
    token.clear();
    return code == Success ? BadAnswerMember : code;
}

int BackupRequests::GetUploadParamsFromServer(const std::string& base, const std::string& token, UploadParams& params,
                                              std::string& password) {
    picojson::object answer;
    const int code = GetZPSEntitiesFromServer(Method::Post, ZPSAPI::CreateAPIURL_UploadParams(base),
                                              apiMembers({{"uuid", token}}), answer);
    if (code != Success) {
        return code;
    }
    // The password arrives here, before anything is uploaded, so the caller must not record it
    // until the upload has succeeded.
    const bool isWhole = readMember(answer, "pass", password) && readMember(answer, "target", params.target) &&
                         readFormFields(answer, params.fields);
    return isWhole ? Success : BadAnswerMember;
}

int BackupRequests::GetDownloadURLFromServer(const std::string& base, const std::string& userId,
                                             const std::string& password, std::string& url) {
    picojson::object answer;
    const int code = GetZPSEntitiesFromServer(Method::Post, ZPSAPI::CreateAPIURL_URL(base),
                                              apiMembers({{"key", userId}, {"pass", password}}), answer);
    if (code != Success) {
        // A 404 gets its own code only in this call; elsewhere it is passed on as 404.
        return code == HttpNotFound ? NoSuchBackup : code;
    }
    return readMember(answer, "url", url) ? Success : BadAnswerMember;
}

int BackupRequests::UploadDataToServer(const UploadParams& params, std::span<const std::uint8_t> image) {
    // Success is a 204 here, and a 200 would be returned as the failure code 200. SendRequestToZPS
    // does not fit, as it would also report silence as Unanswered instead of UploadUnanswered.
    const int status = fetch_({.method = Method::Post,
                               .url = params.target,
                               .headers = {fmt::format("Content-Type: multipart/form-data; boundary={}", Boundary)},
                               .body = buildForm(params.fields, asText(image)),
                               .connectTimeout = UploadConnectTimeout,
                               .readTimeout = UploadReadTimeout,
                               .answerLimit = LongestTextAnswer})
                           .status;
    if (status == 0) {
        return UploadUnanswered;
    }
    return status == HttpNoContent ? Success : status;
}

int BackupRequests::DownloadDataFromServer(const std::string& url, std::string& image) {
    const int status = SendRequestToZPS({.url = url}, image);
    return status == HttpResponse::StatusOk ? Success : status;
}
