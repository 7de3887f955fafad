#pragma once

#include <functional>
#include <string>

namespace drive {

class Phone;

/// Waits up to `seconds` for the condition. Failing that, it drags each list that a finger can reach from end to end,
/// and stops as soon as the condition holds. A Failure names `what` when it never did.
void scrollUntil(Phone& phone, const std::string& what, const std::function<bool()>& condition, double seconds);

}  // namespace drive
