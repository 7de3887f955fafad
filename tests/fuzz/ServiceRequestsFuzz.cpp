// Requests to the service as anyone on the network could send them, several in a row on a fresh store. A request is
// "GET TARGET" or "POST TARGET", a line, the content type, a line and the body. "$name" stands for the last value of
// that member in an answer, so that an input can carry a user's key or an upload's address from one request on to the
// next, as a client does.

#include <cstdlib>
#include <fstream>
#include <map>

#include <picojson.h>

#include "FuzzInput.h"
#include "service/Service.h"
#include "support/TemporaryDirectory.h"

using namespace service;

namespace {

const std::string Origin = "https://backups.example";

Request requestOf(const std::string& piece, const std::map<std::string, std::string>& members) {
    std::string text = piece;
    for (const auto& [name, value] : members) {
        for (std::size_t at = 0; (at = text.find("$" + name, at)) != std::string::npos; at += value.size()) {
            text.replace(at, name.size() + 1, value);
        }
    }
    const std::size_t space = text.find(' ');
    const std::size_t firstLine = text.find('\n');
    const std::size_t secondLine = firstLine == std::string::npos ? firstLine : text.find('\n', firstLine + 1);
    Request request{.origin = Origin, .client = "192.0.2.1"};
    request.method = text.starts_with("POST") ? Request::Method::Post : Request::Method::Get;
    if (space != std::string::npos && space < firstLine) {
        request.target = text.substr(space + 1, firstLine - space - 1);
    }
    if (firstLine != std::string::npos) {
        request.contentType = text.substr(firstLine + 1, secondLine - firstLine - 1);
    }
    if (secondLine != std::string::npos) {
        request.body = text.substr(secondLine + 1);
    }
    return request;
}

/// Notes the text members of a JSON answer, the address's path alone where it is one of the service's.
void noteMembers(const Response& response, std::map<std::string, std::string>& members) {
    picojson::value root;
    if (!picojson::parse(root, response.body).empty() || !root.is<picojson::object>()) {
        return;
    }
    for (const auto& [name, value] : root.get<picojson::object>()) {
        if (value.is<std::string>()) {
            const std::string& text = value.get<std::string>();
            members[name] = text.starts_with(Origin) ? text.substr(Origin.size()) : text;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryDirectory pages;
    TemporaryDirectory store;
    Service service(store.path(), pages.path());
    std::map<std::string, std::string> members;
    for (FuzzInput input(data, size); !input.empty();) {
        const Response response = service.answer(requestOf(input.next(), members));
        if (response.status == Status::InternalError) {
            std::abort();  // a request, however odd, is the client's fault and no failure of the store
        }
        noteMembers(response, members);
    }
    return 0;
}
