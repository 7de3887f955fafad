#pragma once

#include "platform/Browser.h"
#include "platform/desktop/Launch.h"

namespace platform {

/// Opens addresses and files in the programs that the user has chosen for them.
class DesktopBrowser final : public Browser {
public:
    /// An absolute path cannot be mistaken for an option or an address.
    bool openFile(const std::filesystem::path& file) override {
        return launch({"xdg-open", std::filesystem::absolute(file)});
    }

private:
    bool openCheckedUrl(const std::string& url) override { return launch({"xdg-open", url}); }
};

}  // namespace platform
