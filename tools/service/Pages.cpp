/*
 * Turns a request path into a file of one folder and answers with its bytes. The path is checked
 * for plain characters before the disk is asked, and a path that fails any step ends as NotFound.
 * Text files are rewritten on the way out, so that their links lead to the host by which the
 * client came.
 */
#include "service/Pages.h"

#include <map>

#include <boost/algorithm/string/replace.hpp>

#include "engine/io/Files.h"
#include "platform/Settings.h"

namespace service {
namespace {

namespace fs = std::filesystem;

std::string contentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string> Types = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
        {".webp", "image/webp"},
        {".svg", "image/svg+xml"},
    };
    // The extension keeps its dot and its case, so ".PNG" is not found here and goes out as plain
    // bytes.
    const auto found = Types.find(file.extension());
    return found == Types.end() ? "application/octet-stream" : found->second;
}

bool isPlainPath(const std::string& path) {
    constexpr const char* Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-";
    // No segment may begin with a dot, which rules out "/../" as well as hidden files; "/a.b/c"
    // passes.
    return path.starts_with('/') && path.find_first_not_of(Allowed) == path.npos && path.find("/.") == path.npos;
}

}  // namespace

std::string builtInOrigin() {
    return std::string("https://") + platform::BuiltInHost;
}

std::string pathOf(const std::string& target) {
    return target.substr(0, target.find_first_of("?#"));
}

fs::path Pages::bakedDirectory() {
    return engine::Files::fullPath("web");
}

std::optional<fs::path> Pages::findFile(const std::string& path) const {
    // Joined as text, because the path begins with a slash and the path operator / would then drop
    // the folder.
    const fs::path file = directory_.string() + path + (path.ends_with('/') ? "index.html" : "");
    std::error_code ignored;
    return isPlainPath(path) && fs::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

Response Pages::answer(const std::string& path, const std::string& origin) const {
    const auto file = findFile(path);
    const auto bytes = file ? engine::Files::read(fs::absolute(*file).string()) : std::nullopt;
    if (!bytes) {
        return {Status::NotFound};
    }
    Response response{Status::Ok, contentTypeOf(*file), std::string(engine::asText(*bytes))};
    // An SVG counts as an image here, so addresses inside it stay as they are.
    if (response.contentType.starts_with("text/")) {
        boost::replace_all(response.body, builtInOrigin(), origin);
    }
    return response;
}

}  // namespace service
