#pragma once

#include "bake/layout/Layout.h"

namespace bake {

/// Settles what depends on the layouts nested in others: checks that they exist and that widgets can be touched,
/// chooses their first animation, and works out the bounds that were not given.
void resolveNesting(Layouts& layouts);

}  // namespace bake
