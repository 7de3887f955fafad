#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

/// Adds one to a counter that stops at its limit instead of wrapping.
template <std::integral T>
constexpr void countUp(T& counter, std::type_identity_t<T> limit = std::numeric_limits<T>::max()) {
    counter = counter < limit ? static_cast<T>(counter + 1) : limit;
}
