#pragma once

/// Keys of the key-value store under which the title keeps the last info notice.
/// Addresses and ad ids are in platform::settings().
namespace AppConstants {

inline constexpr const char* UserDefaultKey_WebInfoKey = "WebInfoKey";
inline constexpr const char* UserDefaultKey_WebInfoUrl = "WebInfoUrl";

}  // namespace AppConstants
