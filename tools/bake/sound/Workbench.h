#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A temporary folder in which other programs are run; it goes with this object.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    void put(const std::string& fileName, std::string_view bytes) const;
    std::string take(const std::string& fileName) const;
    /// Returns what the program printed; throws when it cannot be started or fails.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder_;
};

}  // namespace bake
