#pragma once

#include <flatbuffers/flatbuffers.h>

#include "bake/layout/Layout.h"

namespace bake {

class Atlas;

/// Builds the animation file of a layout whose nesting is resolved and whose drawings are packed in `atlas`.
flatbuffers::FlatBufferBuilder writeLayout(const Layout& layout, const Atlas& atlas);

}  // namespace bake
