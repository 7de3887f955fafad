#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bake {

/// Keeps the results of expensive work under a digest of its inputs, for every checkout and build of this user.
/// The folder may be deleted at any time; without one the work is simply done again.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static std::filesystem::path defaultFolder();

    /// `inputs` must decide the result completely. Lead with a name and a number ("music 1"), and raise the number
    /// when the code of the work changes.
    std::string get(std::initializer_list<std::string_view> inputs, const std::function<std::string()>& work) const;

private:
    std::filesystem::path folder_;
};

}  // namespace bake
