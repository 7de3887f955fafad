#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include <picojson.h>

#include "engine/net/HttpClient.h"

/// The addresses of the backup service's operations.
class ZPSAPI {
public:
    static std::string CreateAPIURL_ZPSUser(const std::string& base);
    static std::string CreateAPIURL_UploadParams(const std::string& base);
    static std::string CreateAPIURL_URL(const std::string& base);
    static std::string CreateAPIURL_NOW();
};

/// The game's side of the backup protocol (docs/service.md). Each request blocks its worker thread and gives a
/// BackupResultCode; what it fills in counts only on success.
class BackupRequests {
public:
    using Fetch = std::function<engine::HttpResponse(engine::HttpRequest)>;
    using TextMap = std::map<std::string, std::string>;

    struct UploadParams {
        std::string target;
        TextMap fields;
    };

    explicit BackupRequests(Fetch fetch) : fetch_(std::move(fetch)) {}

    int GetZPS2StoreURLBaseFromServer(std::string& base);
    int GetTimeStampFromServer(std::string& stamp);
    int GetUserInfoFromServer(const std::string& base, std::string& userId, std::string& token);
    int GetUploadParamsFromServer(const std::string& base, const std::string& token, UploadParams& params,
                                  std::string& password);
    int GetDownloadURLFromServer(const std::string& base, const std::string& userId, const std::string& password,
                                 std::string& url);
    int UploadDataToServer(const UploadParams& params, std::span<const std::uint8_t> image);
    int DownloadDataFromServer(const std::string& url, std::string& image);

private:
    using Method = engine::HttpRequest::Method;

    /// Gives the HTTP status, where there is one; only a 200 brings bytes.
    int SendRequestToZPS(engine::HttpRequest request, std::string& bytes);
    int GetStringDataFromServer(Method method, const std::string& url, const TextMap& members, std::string& text);
    int GetZPSEntitiesFromServer(Method method, const std::string& url, const TextMap& members,
                                 picojson::object& entities);

    Fetch fetch_;
};
