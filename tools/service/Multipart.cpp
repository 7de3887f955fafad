#include "service/Multipart.h"

#include <string>

#include <fmt/format.h>

namespace service {
namespace {

constexpr std::string_view FormType = "multipart/form-data; boundary=";
constexpr std::string_view EndOfHeaders = "\r\n\r\n";
constexpr std::size_t LongestBoundary = 70;
constexpr auto Nowhere = std::string_view::npos;

}  // namespace

std::optional<std::string_view> findFormField(std::string_view contentType, std::string_view body,
                                              std::string_view name) {
    if (!contentType.starts_with(FormType) || contentType.size() > FormType.size() + LongestBoundary) {
        return std::nullopt;
    }
    const std::string delimiter = fmt::format("\r\n--{}", contentType.substr(FormType.size()));
    const std::string wanted = fmt::format("; name=\"{}\"", name);
    // The first delimiter needs no line break before it, so what lies ahead of a whole one counts as a field too.
    for (auto end = body.find(delimiter); end != Nowhere; end = body.find(delimiter)) {
        const std::string_view field = body.substr(0, end);
        const auto headersEnd = field.find(EndOfHeaders);
        if (headersEnd != Nowhere && field.substr(0, headersEnd).find(wanted) != Nowhere) {
            return field.substr(headersEnd + EndOfHeaders.size());
        }
        body.remove_prefix(end + delimiter.size());
    }
    return std::nullopt;
}

}  // namespace service
