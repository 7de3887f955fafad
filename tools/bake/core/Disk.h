#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folders, and replaces the file in one step so that no reader sees half of it.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Size and time of change: differs whenever the file was touched. Empty when there is no such file.
std::string fileStamp(const std::filesystem::path& path);

/// A short text that is equal only for equal bytes.
std::string digest(std::string_view bytes);

}  // namespace bake
