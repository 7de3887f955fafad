#pragma once

#include "bake/picture/Drawing.h"

namespace bake {

class Task;

/// Draws a keyed text (`text`) in every language, or fixed characters (`literal`), as outlines. The box holds the
/// largest language, so that all of them share one cell.
Drawing drawLettering(Task& task, const Yaml& source);

}  // namespace bake
