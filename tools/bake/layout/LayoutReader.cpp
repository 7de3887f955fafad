/*
 * Turns one expanded YAML layout into a Layout of flat parts, cells and animations, and adds it to
 * the folder's map. The static read drives a short-lived reader: exported cells first, then the
 * root part and the part tree, depth first, and the animations last, when the parts and cells they
 * can refer to are there. A nest written as a map re-enters read with a Layout of its own, so the
 * inner layout lands in the map before the outer one. What depends on other layouts, such as the
 * animation a nested part plays by default, is left to resolveNesting.
 */
#include "bake/layout/LayoutReader.h"

#include "bake/core/Disk.h"
#include "bake/core/Task.h"
#include "bake/effects/ParticleSpace.h"
#include "bake/layout/AnimationReader.h"

namespace bake {
namespace {

using Channel = Layout::Channel;
using RKTLib::NodeType;

/// Sorts before every name that code asks for, and a file starts with its first animation.
constexpr const char* DefaultAnimation = "!default";

// Fills the channels that later code reads with at() or front() without asking first, so none of
// them may be dropped here. Tint and Corners stay absent, which the writer takes as not set. A
// Cell of -1 stands for no picture.
Layout::Pose makePose(Pair at, Pair scale) {
    return {{Channel::X, {at.x}},         {Channel::Y, {at.y}},     {Channel::ScaleX, {scale.x}},
            {Channel::ScaleY, {scale.y}}, {Channel::Rotation, {0}}, {Channel::Opacity, {1}},
            {Channel::Hidden, {0}},       {Channel::Cell, {-1}}};
}

Layout::Pose readPose(const Yaml& source) {
    Layout::Pose pose = makePose(Pair::read(source, "at", {}), Pair::read(source, "scale", {1, 1}));
    pose[Channel::Rotation] = {source.get("rotate", 0.0)};
    pose[Channel::Opacity] = {std::clamp(source.get("opacity", 1.0), 0.0, 1.0)};
    pose[Channel::Hidden] = {source.get("hidden", false) ? 1.0 : 0.0};
    if (source.has("tint")) {
        pose[Channel::Tint] = AnimationReader::readTint(source["tint"]);
    }
    if (source.has("corners")) {
        pose[Channel::Corners] = AnimationReader::readCorners(source["corners"]);
    }
    return pose;
}

void multiplyScale(Layout::Pose& pose, Pair factor) {
    pose[Channel::ScaleX].front() *= factor.x;
    pose[Channel::ScaleY].front() *= factor.y;
}

// Looks for content in the same order as readContent, so a part with both a picture and a nest
// counts as a picture and is refused for its nest key. A key that readPose or readContent learns
// to read has to be listed here too.
void checkKeys(const Yaml& source) {
    std::vector<std::string_view> known = {"name", "at", "scale", "rotate", "opacity", "hidden", "parts"};
    if (source.has("picture")) {
        known.insert(known.end(), {"picture", "anchor", "touch", "tint", "corners", "size", "slice"});
    } else if (source.has("nest")) {
        known.insert(known.end(), {"nest", "play"});
    } else if (source.has("particles")) {
        known.insert(known.end(), {"particles", "space"});
    } else {
        known.insert(known.end(), {"box", "picture", "nest", "particles"});
    }
    source.allowKeys(known);
}

/// One of the three columns or rows of a sliced picture.
struct Band {
    double from;
    double length;
    double middle;  ///< once stretched, from the start of the whole
    double scale;
};

// The outer bands keep their size and the inner one takes up the rest. A picture of 40 with an
// edge of 10, stretched to 100, gives the middles 5, 50 and 95 and the scales 1, 4 and 1, as (100
// - 20) / 20 is 4. An edge of 0 gives a single band, so a picture can be sliced along one axis
// alone.
std::vector<Band> cutBands(double length, double edge, double stretched, const Yaml& source) {
    if (edge == 0) {
        return {{0, length, stretched / 2, stretched / length}};
    }
    const double inner = length - 2 * edge;
    if (edge < 0 || inner <= 0 || stretched < 2 * edge) {
        source.fail("two slices of {} do not fit a picture of {} that is stretched to {}", edge, length, stretched);
    }
    return {{0, edge, edge / 2, 1},
            {edge, inner, stretched / 2, (stretched - 2 * edge) / inner},
            {length - edge, edge, stretched - edge / 2, 1}};
}

}  // namespace

void LayoutReader::read(const Context& context, const std::string& name, const Yaml& source, const std::string& atlas) {
    source.allowKeys({"parts", "animations", "cells", "default", "bounds", "size", "atlas", "landscape"});
    Layout layout{.name = name, .atlas = source.get("atlas", atlas), .where = source.location()};
    if (source.has("bounds") || source.has("size")) {
        layout.bounds = source.has("bounds") ? Box::read(source["bounds"]) : Box::centered(Pair::read(source["size"]));
    }
    LayoutReader reader(context, layout);
    reader.cells_.addExports(source.find("cells"));
    // Code cannot take over a file's first part, so that is never one of the designer's.
    reader.readParts(source.find("parts"), reader.addPart({.name = "root", .rest = makePose({}, {1, 1})}));
    reader.readAnimations(source);
    if (const auto [first, added] = context.layouts.emplace(name, std::move(layout)); !added) {
        source.fail("the layout '{}' is already given at {}", name, first->second.where.toString());
    }
}

LayoutReader::LayoutReader(const Context& context, Layout& layout)
    : context_(context), layout_(layout), cells_(context.task, context.pictures, context.folder, layout) {}

void LayoutReader::readParts(const Yaml& parts, int parent) {
    for (const Yaml& part : parts.items()) {
        readPart(part, parent);
    }
}

// The part is added before its slices and children because they need its index as their parent. A
// sliced picture becomes a part that carries the pose, with the pieces below it and ahead of the
// part's own children.
void LayoutReader::readPart(const Yaml& source, int parent) {
    checkKeys(source);
    Layout::Part part{.name = source.get<std::string>("name", ""),
                      .parent = parent,
                      .rest = readPose(source),
                      .where = source.location()};
    if (!source.has("slice")) {
        readContent(source, part);
    }
    const int index = addPart(std::move(part));
    if (source.has("slice")) {
        addSlices(source, index);
    }
    readParts(source.find("parts"), index);
}

void LayoutReader::readContent(const Yaml& source, Layout::Part& part) {
    if (const Yaml picture = source.find("picture")) {
        part.type = NodeType::Sprite;
        part.touchable = source.get("touch", false);
        if (source.has("anchor")) {
            part.anchor = Pair::read(source["anchor"]);
        }
        const int cell = cells_.indexOf(picture, part.anchor);
        part.rest[Channel::Cell] = {1.0 * cell};
        const Box& rect = layout_.cells[cell].rect;
        const Pair size = Pair::read(source, "size", {rect.width, rect.height});
        // The size is reached through the scale: a picture of 40 by 20 with a size of 80 by 20 has
        // its scale multiplied by 2 and 1.
        multiplyScale(part.rest, {size.x / rect.width, size.y / rect.height});
    } else if (const Yaml nest = source.find("nest")) {
        part.type = NodeType::Instance;
        part.play = source.get<std::string>("play", "");
        // The name depends on the atlas and the text, so the same nest under another atlas gets a
        // name of its own. A repeated nest is found by its name below and not read again, which
        // would fail as a duplicate. A plain string names a layout of this folder, which may not
        // have been read yet.
        part.file = nest.isMap() ? NestedPrefix + digest(layout_.atlas + nest.toString()).substr(0, 12) : nest.string();
        if (nest.isMap() && !context_.layouts.contains(part.file)) {
            read(context_, part.file, nest, layout_.atlas);
        }
    } else if (const Yaml particles = source.find("particles")) {
        part.type = NodeType::Effect;
        part.file = particles.string();
        part.particleSpace = readParticleSpace(source);
        // Normalising resolves steps upwards: "../fx/spark" in "gr/anim/shop/" refers to
        // "gr/anim/fx/spark.bef".
        context_.task.refer(Journal::Asset,
                            std::filesystem::path(context_.folder + part.file + ".bef").lexically_normal(),
                            particles.location());
    } else {
        multiplyScale(part.rest, Pair::read(source, "box", {1, 1}));
    }
}

void LayoutReader::addSlices(const Yaml& source, int parent) {
    const int whole = cells_.indexOf(source["picture"], std::nullopt);
    const Box rect = layout_.cells[whole].rect;
    const Pair edge = Pair::read(source["slice"]);
    const Pair size = Pair::read(source["size"]);
    const Pair anchor = Pair::read(source, "anchor", {0.5, 0.5});
    for (const Band& row : cutBands(rect.height, edge.y, size.y, source)) {
        for (const Band& column : cutBands(rect.width, edge.x, size.x, source)) {
            // The first row gets the highest y: with a height of 100, an anchor of 0.5 and row
            // middles of 5, 50 and 95, y is 45, 0 and -45. The anchor is used up in these
            // positions, so the whole picture is looked up without one.
            Layout::Pose pose = makePose({column.middle - size.x * anchor.x, size.y * (1 - anchor.y) - row.middle},
                                         {column.scale, row.scale});
            pose[Channel::Cell] = {1.0 *
                                   cells_.indexOfSlice(whole, {column.from, row.from, column.length, row.length})};
            if (source.has("tint")) {
                pose[Channel::Tint] = AnimationReader::readTint(source["tint"]);
            }
            addPart(
                {.type = NodeType::Sprite, .parent = parent, .touchable = source.get("touch", false), .rest = pose});
        }
    }
}

void LayoutReader::readAnimations(const Yaml& source) {
    AnimationReader reader(context_.task, cells_, layout_);
    const Yaml animations = source.find("animations");
    for (const auto& [name, animation] : animations.entries()) {
        layout_.animations[name] = reader.read(animation);
        const bool isAwaited = name == "enter" || name == "leave" || name.ends_with("_transition");
        if (isAwaited && layout_.animations[name].loops) {
            animation.fail("the game waits for the end of '{}', so it cannot loop", name);
        }
    }
    // Resolver and writer count on at least one animation. It is added before the default is
    // looked up, so "normal" can be chosen there.
    if (layout_.animations.empty()) {
        layout_.animations["normal"] = {};
    }
    if (const Yaml chosen = source.find("default")) {
        const auto animation = layout_.animations.find(chosen.string());
        if (animation == layout_.animations.end()) {
            chosen.fail("the layout has no animation '{}'", chosen.string());
        }
        if (animation != layout_.animations.begin()) {
            // With "enter" and "normal" and the default "normal", the names become "!default",
            // "enter" and "normal", and the original stays available under its own name.
            layout_.animations[DefaultAnimation] = animation->second;
        }
    }
}

// Names have to be unique because the writer numbers the parts by name; "root" is taken from the
// start. A part without a name is called "#3" when three parts precede it.
int LayoutReader::addPart(Layout::Part part) {
    const int index = static_cast<int>(layout_.parts.size());
    if (part.name.empty()) {
        part.name = fmt::format("#{}", index);
    } else if (std::ranges::count(layout_.parts, part.name, &Layout::Part::name) > 0) {
        throw Error(part.where, "the layout has two parts named '{}'", part.name);
    }
    layout_.parts.push_back(std::move(part));
    return index;
}

}  // namespace bake
