#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Shows pages outside the game. This class itself shows nothing.
class Browser {
public:
    virtual ~Browser() = default;

    /// Hands over an http, https or mailto address. Addresses come from pages and servers, so any other is refused.
    bool openUrl(const std::string& url);
    /// Shows a file that the game itself chose.
    virtual bool openFile(const std::filesystem::path&) { return false; }

private:
    virtual bool openCheckedUrl(const std::string& /*url*/) { return false; }
};

}  // namespace platform
