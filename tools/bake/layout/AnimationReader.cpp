/*
 * Reads an animation's description into sorted keys for each part and channel. Name patterns
 * select the parts, each property's source is broken into frame and value pairs, and each value is
 * then translated into one or more channels, often relative to the part's rest pose. Every key
 * goes through one insertion step that keeps frames in order and unique, which the computed length
 * depends on. Looking up a picture may add cells to the layout on the way.
 */
#include "bake/layout/AnimationReader.h"

#include <fnmatch.h>

#include "bake/core/Color.h"
#include "bake/core/Task.h"
#include "bake/layout/CellTable.h"
#include "foundation/Hash.h"

namespace bake {
namespace {

using Channel = Layout::Channel;
using RKTLib::InterpolationType;

// Frames, delays and lengths are all held to this limit of 65535.
constexpr int LastFrame = 0xFFFF;

// The four numbers are x1, y1, x2, y2 of the control points. A y outside 0 to 1, as in "back" and
// "windup", makes the value overshoot its target or first move the other way.
constexpr std::pair<const char*, Layout::Easing> Easings[] = {
    {"linear", {InterpolationType::Linear}},
    {"hold", {InterpolationType::Hold}},
    {"in", {InterpolationType::Bezier, {0.42, 0, 1, 1}}},
    {"out", {InterpolationType::Bezier, {0, 0, 0.58, 1}}},
    {"smooth", {InterpolationType::Bezier, {0.37, 0, 0.63, 1}}},
    {"snap", {InterpolationType::Bezier, {0.16, 1, 0.3, 1}}},
    {"back", {InterpolationType::Bezier, {0.34, 1.56, 0.64, 1}}},
    {"windup", {InterpolationType::Bezier, {0.36, 0, 0.66, -0.56}}},
};

// One key before its value is interpreted. The value stays Yaml so that later errors can point at
// its place in the source.
struct SourceKey {
    int frame;
    Yaml easing;
    Yaml value;
};

bool isKeyMap(const Yaml& source) {
    // Only the first key is looked at. This tells a map of frames from a value that is itself a
    // map, such as a picture's description.
    return source.isMap() && !source.entries().empty() && source.entries().front().key.find_first_of("0123456789") == 0;
}

/// The keys of a property: a map from "frame" or "frame easing" to values, a list of pictures, or a single value.
std::vector<SourceKey> readKeys(const std::string& property, const Yaml& source, const Yaml& track) {
    std::vector<SourceKey> keys;
    if (isKeyMap(source)) {
        for (const auto& [key, value] : source.entries()) {
            // "12 smooth" gives frame 12 with its own easing, while plain "12" takes the track's
            // `ease`, if there is one.
            const std::size_t blank = key.find(' ');
            const double frame = Yaml::scalar(key.substr(0, blank), value.location()).number();
            const Yaml easing =
                blank == std::string::npos ? track.find("ease") : Yaml::scalar(key.substr(blank + 1), value.location());
            // Clamping keeps huge numbers convertible to int while leaving them out of range: 1e12
            // becomes 65536, which addKey refuses. Fractions round, so 3.6 becomes 4.
            keys.push_back(
                {static_cast<int>(std::lround(std::clamp<double>(frame, -1, LastFrame + 1))), easing, value});
        }
    } else if (property == "picture" && source.isList()) {
        for (const Yaml& picture : source.items()) {
            // With a step of 3, four pictures land on frames 0, 3, 6 and 9. The track's `ease`
            // isn't applied to them.
            keys.push_back({static_cast<int>(keys.size()) * track.get<std::uint8_t>("step", 1), {}, picture});
        }
    } else if (property == "restart") {
        for (const Yaml& frame : source.oneOrMany()) {
            // For `restart` the listed values are the frames themselves.
            keys.push_back({frame.as<std::uint16_t>(), {}, frame});
        }
    } else {
        keys.push_back({0, {}, source});
    }
    return keys;
}

void addKey(Channel channel, std::vector<Layout::Key>& keys, const Layout::Key& key, const Yaml& source) {
    if (key.frame < 0 || key.frame > LastFrame) {
        source.fail("a key's frame must lie between 0 and {}", LastFrame);
    }
    // Keys may arrive in any order and from several patterns that match the same part, so each is
    // inserted at its sorted place.
    const auto place = std::ranges::lower_bound(keys, key.frame, {}, &Layout::Key::frame);
    if (place == keys.end() || place->frame != key.frame) {
        keys.insert(place, key);
    } else if (channel == Channel::Event) {
        // A sound and an effect on one frame are one event.
        for (std::size_t i = 0; i < key.value.size(); ++i) {
            // EmptyHash marks the half that a key leaves unset, so an effect and a sound combine.
            // If both keys set the same half, the later one wins.
            place->value[i] = key.value[i] == rktlib::EmptyHash ? place->value[i] : key.value[i];
        }
    } else {
        // Different properties can collide here too: `at` and `x` on one frame both write
        // Channel::X.
        source.fail("the part has two keys for this at frame {}", key.frame);
    }
}

}  // namespace

Layout::Animation AnimationReader::read(const Yaml& source) {
    Layout::Animation animation{.loops = source.get("loop", false)};
    for (const auto& [pattern, tracks] : source.entries()) {
        // These two keys are settings, so a part with such a name can only be reached through a
        // wildcard.
        if (pattern == "loop" || pattern == "length") {
            continue;
        }
        for (const Yaml& track : tracks.oneOrMany()) {
            // Each track starts from its own delay, and the stagger grows with each matched part:
            // delay 4 and stagger 2 start three parts at 4, 6 and 8. The sum stays a double, so a
            // stagger of 0.5 gives 0, 0 and 1 instead of being lost.
            double delay = track.get("delay", 0.0);
            for (const std::size_t part : findParts(pattern, track)) {
                readTrack(track, layout_.parts[part], static_cast<int>(std::clamp<double>(delay, 0, LastFrame)),
                          animation.tracks[part]);
                delay += track.get("stagger", 0.0);
            }
        }
    }
    for (const auto& [part, track] : animation.tracks) {
        for (const auto& [channel, keys] : track) {
            // The last key has the highest frame because addKey sorts them. No list is empty here,
            // since readTrack creates one only to put a key in it.
            animation.length = std::max(animation.length, keys.back().frame);
        }
    }
    if (source.has("length")) {
        // The last key's frame is the lower limit, so a given length can hold the end pose longer
        // but not cut keys off.
        animation.length = static_cast<int>(source["length"].integer(animation.length, LastFrame));
    }
    return animation;
}

Layout::Value AnimationReader::readTint(const Yaml& source) {
    const std::vector<Yaml> items = source.oneOrMany();
    if (items.empty() || items.size() > 2) {
        source.fail("expected a colour or [colour, rate]");
    }
    const auto [red, green, blue] = readColor(items.front());
    const double rate = items.size() == 2 ? std::clamp(items.back().number(), 0.0, 1.0) : 1;
    // The rate is stored on a scale of 0 to 255, so 0.5 becomes 128; a colour alone counts as rate
    // 1.
    return {1.0 * red, 1.0 * green, 1.0 * blue, std::round(rate * 255)};
}

Layout::Value AnimationReader::readCorners(const Yaml& source) {
    Layout::Value offsets;
    for (const Yaml& offset : source.items()) {
        offsets.push_back(offset.as<std::int16_t>());
    }
    if (offsets.size() != 8) {
        source.fail("expected x and y for top left, bottom left, top right and bottom right");
    }
    return offsets;
}

std::vector<std::size_t> AnimationReader::findParts(const std::string& pattern, const Yaml& track) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < layout_.parts.size(); ++i) {
        // Shell wildcards apply, so "leaf*" matches "leaf_1". Matches are collected in part order,
        // which is the order in which read staggers them.
        if (fnmatch(pattern.c_str(), layout_.parts[i].name.c_str(), 0) == 0) {
            found.push_back(i);
        }
    }
    if (found.empty()) {
        track.fail("the layout has no part '{}'", pattern);
    }
    return found;
}

void AnimationReader::readTrack(const Yaml& source, const Layout::Part& part, int delay, Layout::Track& track) {
    static const std::vector<std::string_view> Options = {"ease", "delay", "stagger", "step"};
    std::vector<std::string_view> known = {"at",      "x",       "y",       "move",   "dx",      "dy",
                                           "scale",   "scale_x", "scale_y", "rotate", "opacity", "hidden",
                                           "picture", "tint",    "corners", "sound",  "effect",  "restart"};
    known.insert(known.end(), Options.begin(), Options.end());
    for (const auto& [property, keys] : source.allowKeys(known).entries()) {
        // The options shape the other keys of the track and have no channel of their own.
        if (std::ranges::count(Options, property) > 0) {
            continue;
        }
        for (const SourceKey& key : readKeys(property, keys, source)) {
            const Layout::Easing easing = key.easing ? key.easing.choice(Easings) : Layout::Easing();
            for (const auto& [channel, value] : readValue(property, key.value, part)) {
                // The delay is added before the range check, so a key pushed past LastFrame fails.
                addKey(channel, track[channel], {key.frame + delay, value, easing}, key.value);
            }
        }
    }
}

Layout::Pose AnimationReader::readValue(const std::string& property, const Yaml& value, const Layout::Part& part) {
    // Relative properties start from the rest pose, not from the previous key: with a rest X of
    // 100, `dx` 10 always means 110. The rest pose must hold the channel, or `at` throws.
    const auto plus = [&](Channel channel, double amount) {
        return std::pair(channel, Layout::Value{part.rest.at(channel).front() + amount});
    };
    // Scales multiply the rest scale, so 1.5 on a part resting at 2 gives 3.
    const auto times = [&](Channel channel, double factor) {
        return std::pair(channel, Layout::Value{part.rest.at(channel).front() * factor});
    };
    if (property == "at" || property == "move" || property == "scale") {
        const auto [x, y] = Pair::read(value);
        if (property == "at") {
            return {{Channel::X, {x}}, {Channel::Y, {y}}};
        }
        return property == "move" ? Layout::Pose{plus(Channel::X, x), plus(Channel::Y, y)}
                                  : Layout::Pose{times(Channel::ScaleX, x), times(Channel::ScaleY, y)};
    }
    if (property == "x" || property == "y") {
        return {{property == "x" ? Channel::X : Channel::Y, {value.number()}}};
    }
    if (property == "dx" || property == "dy") {
        return {plus(property == "dx" ? Channel::X : Channel::Y, value.number())};
    }
    if (property == "scale_x" || property == "scale_y") {
        return {times(property == "scale_x" ? Channel::ScaleX : Channel::ScaleY, value.number())};
    }
    if (property == "rotate") {
        return {plus(Channel::Rotation, value.number())};
    }
    if (property == "opacity") {
        return {{Channel::Opacity, {std::clamp(value.number(), 0.0, 1.0)}}};
    }
    if (property == "hidden") {
        return {{Channel::Hidden, {value.boolean() ? 1.0 : 0.0}}};
    }
    if (property == "sound" || property == "effect") {
        task_.refer(property, value.string(), value.location());
        // A double holds a 32-bit hash exactly, so it can travel as an ordinary channel value. The
        // effect comes first and the sound second, the order that addKey merges by.
        const double hash = rktlib::fnv1Hash(value.string());
        const double none = rktlib::EmptyHash;
        return {{Channel::Event, property == "effect" ? Layout::Value{hash, none} : Layout::Value{none, hash}}};
    }
    if (property == "restart") {
        if (part.type != RKTLib::NodeType::Instance) {
            value.fail("'{}' nests nothing that could restart", part.name);
        }
        // The frame alone says everything, so the value stays empty.
        return {{Channel::Restart, {}}};
    }
    // What remains is `picture`, `tint` and `corners`, all for sprites only. A new property for
    // other parts needs its branch above this check.
    if (part.type != RKTLib::NodeType::Sprite) {
        value.fail("'{}' needs a part with one picture, which '{}' is not", property, part.name);
    }
    if (property == "picture") {
        const int cell = cells_.indexOf(value, part.anchor);
        // The cell has to fit into eight bits, though the layout itself may hold more cells.
        if (cell > std::numeric_limits<std::uint8_t>::max()) {
            value.fail("an animation can switch only among the first 256 pictures of its layout");
        }
        return {{Channel::Cell, {1.0 * cell}}};
    }
    // Anything that isn't a tint is read as corners, which holds only because readTrack admits no
    // other property.
    return property == "tint" ? Layout::Pose{{Channel::Tint, readTint(value)}}
                              : Layout::Pose{{Channel::Corners, readCorners(value)}};
}

}  // namespace bake
