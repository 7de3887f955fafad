#pragma once

#include <filesystem>
#include <optional>

#include "service/Exchange.h"

namespace service {

/// "https://" and the host that the game answers for by itself.
std::string builtInOrigin();
/// A request's target without its query and fragment.
std::string pathOf(const std::string& target);

/// The pages and info files: a folder whose file paths are the paths of their addresses.
class Pages {
public:
    /// The folder "web" of the assets.
    static std::filesystem::path bakedDirectory();

    explicit Pages(std::filesystem::path directory) : directory_(std::move(directory)) {}

    /// A path that ends in a slash means its index.html. Nothing for what is missing or could lie outside the folder.
    std::optional<std::filesystem::path> findFile(const std::string& path) const;
    /// Addresses of the built-in host in a text become those of `origin`.
    Response answer(const std::string& path, const std::string& origin) const;

private:
    std::filesystem::path directory_;
};

}  // namespace service
