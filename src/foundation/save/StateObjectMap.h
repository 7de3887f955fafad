#pragma once

#include <cstdint>
#include <map>

#include "foundation/save/Msgpack.h"

/// Records of a save image by tag. A screen that loads and saves only some blocks hands the same map to both calls,
/// and the other blocks pass through unchanged.
using StateObjectMap = std::map<std::uint32_t, msgpack::object_handle>;
