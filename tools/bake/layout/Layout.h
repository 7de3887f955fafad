#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/picture/Drawing.h"
#include "schemas/AnimationFile_generated.h"

namespace bake {

/// One animation file, read and checked, before its drawings have a place in an atlas.
struct Layout {
    /// What a sprite shows: a rectangle of a drawing, or of a texture that is baked by itself.
    struct Cell {
        std::shared_ptr<const Drawing> drawing;
        std::string texture;
        Pair textureSize;
        Box rect;     ///< in points from the top-left corner
        Pair anchor;  ///< as shares of the rectangle from its bottom-left corner
    };

    /// A value of a channel: one number, a colour with its rate, eight corner offsets, or the two hashes of an event.
    using Value = std::vector<double>;

    /// A cubic Bezier from (0, 0) to (1, 1), as CSS writes it.
    struct Easing {
        RKTLib::InterpolationType type = RKTLib::InterpolationType::Linear;
        std::array<double, 4> curve{};
    };

    struct Key {
        int frame = 0;
        Value value;
        Easing easing;  ///< of the way to this key
    };

    /// Channels of the animation file, in its units except that rotation is clockwise.
    enum class Channel { Cell, X, Y, ScaleX, ScaleY, Rotation, Opacity, Hidden, Tint, Corners, Event, Restart };

    using Pose = std::map<Channel, Value>;
    using Track = std::map<Channel, std::vector<Key>>;

    struct Part {
        std::string name;
        RKTLib::NodeType type = RKTLib::NodeType::Null;
        int parent = -1;
        bool touchable = false;
        Pose rest;
        std::optional<Pair> anchor;  ///< replaces that of every picture the part shows
        std::string file;            ///< nested layout or particle file
        std::string play;            ///< first animation of a nested layout; empty for its default
        int particleSpace = 0;
        Location where;
    };

    struct Animation {
        bool loops = false;
        int length = 0;  ///< the last frame
        std::map<std::size_t, Track> tracks;
    };

    std::string name;
    std::string atlas;
    std::vector<Part> parts;
    std::vector<Cell> cells;
    std::map<std::uint32_t, int> exportedCells;
    std::map<std::string, Animation> animations;
    std::optional<Box> bounds;
    Location where;
};

/// The layouts of one folder by name.
using Layouts = std::map<std::string, Layout>;

}  // namespace bake
