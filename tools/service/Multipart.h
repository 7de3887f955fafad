#pragma once

#include <optional>
#include <string_view>

namespace service {

/// The content of the field `name` in a multipart/form-data body; nothing unless that field is there in full.
std::optional<std::string_view> findFormField(std::string_view contentType, std::string_view body,
                                              std::string_view name);

}  // namespace service
