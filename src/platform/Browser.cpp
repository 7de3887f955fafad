/*
 * Passes a link on to the device's own opening step only if it starts with an allowed scheme, in
 * upper or lower case, and holds no character below the space.
 */
#include "platform/Browser.h"

#include <algorithm>

#include <boost/algorithm/string/predicate.hpp>

#include "engine/base/Log.h"

namespace platform {

bool Browser::openUrl(const std::string& url) {
    constexpr const char* AllowedPrefixes[] = {"https://", "http://", "mailto:"};
    const bool allowed =
        std::ranges::any_of(AllowedPrefixes, [&](const char* prefix) { return boost::istarts_with(url, prefix); });
    // Taken as unsigned, the bytes of UTF-8 letters do not count as control characters.
    if (!allowed || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        engine::log::warning("Refused to open a link that is not a web or mail address");
        return false;
    }
    return openCheckedUrl(url);
}

}  // namespace platform
