#pragma once

#include <vector>

#include "platform/Browser.h"

namespace platform {

/// Notes the addresses and files that would have been opened.
class RecordingBrowser final : public Browser {
public:
    std::vector<std::string> opened;

    bool openFile(const std::filesystem::path& file) override { return openCheckedUrl(file.string()); }

private:
    bool openCheckedUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace platform
