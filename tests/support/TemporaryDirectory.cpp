/*
 * Makes a uniquely named folder and ties its life to the object.
 */
#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <system_error>

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "funglings-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    // mkdtemp has replaced the six X's in `pattern` by now.
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code keeps this destructor from throwing.
    std::filesystem::remove_all(path_, ignored);
}
