#pragma once

#include <string>

#include <flatbuffers/flatbuffers.h>

#include "bake/picture/Geometry.h"

namespace bake {

/// The particle file for an emitter's description. Its particles show `rect`, in points, of the texture.
flatbuffers::FlatBufferBuilder writeParticles(const Yaml& source, const std::string& texture, const Box& rect);

}  // namespace bake
