/*
 * Serialises one resolved layout into a FlatBuffers animation file. A Writer is used once: it
 * builds nodes, textures and animations and ends with the root table, as FlatBuffers needs
 * children finished before the table that refers to them. Nodes put the files and animations they
 * name into strings_, so that pool is written after them. An animation holds one entry for each
 * part of the layout, made of base values and of attributes for the channels that change, and a
 * part that it leaves alone reuses a resting entry.
 */
#include "bake/layout/LayoutWriter.h"

#include "bake/picture/Atlas.h"

namespace bake {
namespace {

using namespace RKTLib;
using flatbuffers::Offset;
using Channel = Layout::Channel;
using Keys = std::vector<Layout::Key>;

constexpr std::uint8_t TouchableFlag = 0x10;

// Event and Restart fall to the default together with Cell and are told apart by the type of
// values that writeValues gives them. A new channel needs a case here, or it is written as a Cell
// too.
AttributeKind kindOf(Channel channel) {
    switch (channel) {
        case Channel::X: return AttributeKind::PositionX;
        case Channel::Y: return AttributeKind::PositionY;
        case Channel::ScaleX: return AttributeKind::ScaleX;
        case Channel::ScaleY: return AttributeKind::ScaleY;
        case Channel::Rotation: return AttributeKind::Rotation;
        case Channel::Opacity: return AttributeKind::Opacity;
        case Channel::Hidden: return AttributeKind::Hidden;
        case Channel::Tint: return AttributeKind::Color;
        case Channel::Corners: return AttributeKind::Vertex;
        default: return AttributeKind::Cell;
    }
}

bool isEvent(Channel channel) {
    return channel == Channel::Event || channel == Channel::Restart;
}

// The function is called in the order of the range, which matters where it fills a string pool.
// The call inside decltype is not evaluated, so an empty range simply gives an empty vector.
template <class Function>
auto collect(const auto& range, Function function) {
    std::vector<decltype(function(*range.begin()))> results;
    std::ranges::transform(range, std::back_inserter(results), function);
    return results;
}

// Needs four numbers from 0 to 255. The conversion cuts off fractions and is undefined for values
// that do not fit a byte.
ColorValue toColor(const Layout::Value& value) {
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(value[i]); };
    return {0, at(0), at(1), at(2), at(3)};
}

VertexValue toVertex(const Layout::Value& value) {
    const auto at = [&](std::size_t i) { return static_cast<std::int16_t>(value[i]); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

/// A channel turns counter-clockwise, unlike a base value.
float toFloat(Channel channel, const Layout::Key& key) {
    return static_cast<float>(channel == Channel::Rotation ? -key.value.front() : key.value.front());
}

InterpolationParam interpolation(Channel channel, const Layout::Key& from, const Layout::Key& to) {
    if (channel == Channel::Cell || channel == Channel::Hidden || isEvent(channel)) {
        return {InterpolationType::Hold, 0, 0, 0, 0};
    }
    auto [x1, y1, x2, y2] = to.easing.curve;
    if (channel == Channel::Tint || channel == Channel::Opacity) {
        // These end up in bytes, where an overshoot would wrap around.
        y1 = std::clamp(y1, 0.0, 1.0);
        y2 = std::clamp(y2, 0.0, 1.0);
    }
    // For colours and corners the curve describes the first key's share, which falls from 1 to 0.
    const double rise = from.value.size() > 1 ? -1 : toFloat(channel, to) - toFloat(channel, from);
    const double frames = to.frame - from.frame;
    return {to.easing.type, static_cast<float>(x1 * frames), static_cast<float>(y1 * rise),
            static_cast<float>((x2 - 1) * frames), static_cast<float>((y2 - 1) * rise)};
}

/// Only the keys that change the state, starting from the part's own when the first key comes later.
Keys toggles(Keys keys, const Layout::Value& rest) {
    // Repeats have to go because no values are stored for Hidden, just the state it starts in and
    // the frames where it flips. On a part that is shown at rest, the keys 0 at frame 10, 1 at 20
    // and 1 at 30 become 0 at frame 0 and 1 at 20. The keys must not be empty.
    if (keys.front().frame > 0) {
        keys.insert(keys.begin(), {0, rest});
    }
    keys.erase(std::ranges::unique(keys, {}, &Layout::Key::value).begin(), keys.end());
    return keys;
}

class Writer {
public:
    Writer(const Layout& layout, const Atlas& atlas) : layout_(layout), atlas_(atlas) {}

    flatbuffers::FlatBufferBuilder write() {
        std::map<std::string, std::int16_t> partsByName;
        for (const Layout::Part& part : layout_.parts) {
            // Names are unique and the size is read before the insertion, so the number is the
            // part's index. The parts root, title and icon get 0, 1 and 2; sorted by name they
            // stand as icon, root, title, so their nodes hold the name positions 1, 2 and 0. A
            // position is final only when all names are in, hence the separate loop.
            partsByName.emplace(part.name, partsByName.size());
        }
        const auto nodes = collect(layout_.parts, [&](const Layout::Part& part) {
            return writeNode(part, std::distance(partsByName.begin(), partsByName.find(part.name)));
        });
        const auto tree = CreateNodeTreeDirect(builder_, &nodes);
        const auto textures = writeTextures();
        auto animations =
            collect(layout_.animations, [&](const auto& entry) { return writeAnimation(entry.first, entry.second); });
        const auto strings = collect(strings_, [&](const std::string& text) { return builder_.CreateString(text); });
        auto names = collect(partsByName, [&](const auto& entry) {
            return CreateNodeNameAndIdDirect(builder_, entry.first.c_str(), entry.second);
        });
        auto exports = collect(layout_.exportedCells, [&](const auto& entry) {
            return CreateExportedCell(builder_, entry.first, static_cast<std::int16_t>(entry.second));
        });
        // The bounds have to be set by now, which resolveNesting does for layouts that give none.
        const Box& box = *layout_.bounds;
        const BoundingBox bounds(box.x, box.y, box.width, box.height);
        builder_.Finish(CreateAnimationFileDirect(builder_, tree, textures, &animations, &strings, &names, &bounds,
                                                  exports.empty() ? nullptr : &exports));
        // A member is not moved out on return by itself, and the builder cannot be copied. The
        // Writer is spent after this.
        return std::move(builder_);
    }

private:
    // Equal texts share one entry, and a new text goes to the end, so indexes handed out earlier
    // stay right.
    static std::uint16_t indexIn(std::vector<std::string>& pool, const std::string& text) {
        const auto index = std::ranges::find(pool, text) - pool.begin();
        if (index == std::ssize(pool)) {
            pool.push_back(text);
        }
        return static_cast<std::uint16_t>(index);
    }

    Offset<NodeDef> writeNode(const Layout::Part& part, std::ptrdiff_t nameIndex) {
        const bool nests = part.type == NodeType::Instance;
        const bool emits = part.type == NodeType::Effect;
        // For other types the 0 is a filler that does not reach the file, as both references are
        // then passed as null.
        const std::uint16_t file = nests || emits ? indexIn(strings_, part.file) : 0;
        const InstanceRef instance(file, nests ? indexIn(strings_, part.play) : 0);
        const EffectRef effect(file, static_cast<std::int8_t>(part.particleSpace));
        return CreateNodeDef(builder_, part.type, part.touchable ? TouchableFlag : 0,
                             static_cast<std::int16_t>(nameIndex), static_cast<std::int16_t>(part.parent),
                             nests ? &instance : nullptr, emits ? &effect : nullptr);
    }

    Offset<TextureData> writeTextures() {
        constexpr double Points = 1.0 / Drawing::PixelsPerPoint;
        std::vector<std::string> names;
        std::vector<Offset<TextureInfo>> infos;
        // The cell is taken by value, so the layout itself keeps its unpacked rects. A drawing
        // gets its texture and place from the atlas, while other cells keep the texture they name.
        // The place is added to the rect, which preserves an offset the rect already has within
        // its drawing. If PixelsPerPoint were 2, a place at x 64 would move the rect by 32.
        const auto cells = collect(layout_.cells, [&](Layout::Cell cell) {
            if (cell.drawing) {
                const auto [texture, x, y] = atlas_.placeOf(*cell.drawing);
                cell.texture = std::filesystem::path(texture->assetPath).filename();
                cell.textureSize = {texture->width * Points, texture->height * Points};
                cell.rect.x += x * Points;
                cell.rect.y += y * Points;
            }
            const std::uint16_t texture = indexIn(names, cell.texture);
            // The index equals the number of infos just when indexIn has appended a new name, so
            // names and infos stay in step.
            if (texture == infos.size()) {
                const TextureSize size(cell.textureSize.x, cell.textureSize.y);
                infos.push_back(CreateTextureInfo(builder_, &size));
            }
            const Box& rect = cell.rect;
            // The file counts the anchor from the middle of the picture, so 0.5 becomes 0.
            return Cell(static_cast<std::int16_t>(texture), cell.anchor.x - 0.5, cell.anchor.y - 0.5, rect.x, rect.y,
                        rect.width, rect.height);
        });
        const auto strings = collect(names, [&](const std::string& name) { return builder_.CreateString(name); });
        return CreateTextureDataDirect(builder_, &strings, &cells, &infos);
    }

    Offset<AnimationData> writeAnimation(const std::string& name, const Layout::Animation& animation) {
        std::vector<Offset<AnimationPart>> parts;
        for (std::size_t i = 0; i < layout_.parts.size(); ++i) {
            const auto track = animation.tracks.find(i);
            if (track != animation.tracks.end()) {
                parts.push_back(writePart(layout_.parts[i], track->second));
                continue;
            }
            // A resting entry does not depend on the animation, so its offset can be stored in
            // several of them and the data is written once.
            if (!restingParts_.contains(i)) {
                restingParts_[i] = writePart(layout_.parts[i], {});
            }
            parts.push_back(restingParts_[i]);
        }
        // A length of 30 is written as 31, the number of frames from 0 through 30.
        return CreateAnimationDataDirect(builder_, name.c_str(), animation.loops ? LoopMode::Loop : LoopMode::Once,
                                         animation.length + 1, &parts);
    }

    /// The base values are those of frame 0, because they are on screen until the first channel is evaluated.
    Offset<AnimationPart> writePart(const Layout::Part& part, const Layout::Track& track) {
        Layout::Pose pose = part.rest;
        std::vector<Offset<Attribute>> attributes;
        // A channel with one key never changes, so it goes into the base values alone: a single
        // opacity key of 0.5 gives a base opacity of 0.5 and no attribute. An event needs its
        // attribute even with one key, since writeBase does not carry it.
        for (const auto& [channel, written] : track) {
            const Keys keys = channel == Channel::Hidden ? toggles(written, part.rest.at(channel)) : written;
            pose[channel] = keys.front().value;
            if (keys.size() > 1 || isEvent(channel)) {
                attributes.push_back(writeAttribute(channel, keys));
            }
        }
        const auto base = writeBase(pose);
        return CreateAnimationPartDirect(builder_, base, attributes.empty() ? nullptr : &attributes);
    }

    Offset<PartBase> writeBase(const Layout::Pose& pose) {
        const auto of = [&](Channel channel) { return static_cast<float>(pose.at(channel).front()); };
        // Without a tint or corners a null pointer is passed, which leaves the field out of the
        // table, and the default value made here goes unused.
        const bool isTinted = pose.contains(Channel::Tint);
        const ColorValue color = isTinted ? toColor(pose.at(Channel::Tint)) : ColorValue();
        const bool isBent = pose.contains(Channel::Corners);
        const VertexValue vertex = isBent ? toVertex(pose.at(Channel::Corners)) : VertexValue();
        return CreatePartBase(builder_, of(Channel::X), of(Channel::Y), of(Channel::ScaleX), of(Channel::ScaleY),
                              of(Channel::Rotation), of(Channel::Opacity), 0, 0, static_cast<int>(of(Channel::Cell)),
                              static_cast<int>(of(Channel::Hidden)), 0, isTinted ? &color : nullptr,
                              isBent ? &vertex : nullptr);
    }

    Offset<Attribute> writeAttribute(Channel channel, const Keys& keys) {
        const auto frames = collect(keys, [](const auto& key) { return static_cast<std::uint16_t>(key.frame); });
        std::vector<InterpolationParam> interpolations;
        // There is one interpolation for each key, leading to the next. The last key is paired
        // with itself, which makes its frame offsets 0 and keeps the list as long as the frames.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            interpolations.push_back(interpolation(channel, keys[i], keys[std::min(i + 1, keys.size() - 1)]));
        }
        const bool startsOn = channel == Channel::Hidden && keys.front().value.front() != 0;
        const auto [valueKind, values] = writeValues(channel, keys);
        return CreateAttributeDirect(builder_, kindOf(channel), startsOn, &frames, &interpolations, valueKind, values);
    }

    // The kind and the table have to agree, because a reader of the union goes by the kind.
    // Restart writes one table without data for its keys, so their frames say it all. An Event key
    // needs two numbers in its value. A keyed cell index takes one byte, so indexes up to 255 fit.
    std::pair<AttributeValues, Offset<void>> writeValues(Channel channel, const Keys& keys) {
        switch (channel) {
            case Channel::Hidden: return {AttributeValues::NONE, 0};
            case Channel::Restart: return {AttributeValues::InstanceEvent, CreateInstanceEvents(builder_).Union()};
            case Channel::Cell: {
                const auto cells =
                    collect(keys, [](const auto& key) { return static_cast<std::uint8_t>(key.value[0]); });
                return {AttributeValues::UByte, CreateUByteValuesDirect(builder_, &cells).Union()};
            }
            case Channel::Tint: {
                const auto colors = collect(keys, [](const auto& key) { return toColor(key.value); });
                return {AttributeValues::Color, CreateColorValuesDirect(builder_, &colors).Union()};
            }
            case Channel::Corners: {
                const auto corners = collect(keys, [](const auto& key) { return toVertex(key.value); });
                return {AttributeValues::Vertex, CreateVertexValuesDirect(builder_, &corners).Union()};
            }
            case Channel::Event: {
                const auto events = collect(keys, [&](const auto& key) {
                    return CreateEffectEvent(builder_, static_cast<std::uint32_t>(key.value[0]),
                                             static_cast<std::uint32_t>(key.value[1]));
                });
                return {AttributeValues::EffectEvent, CreateEffectEventsDirect(builder_, &events).Union()};
            }
            default: {
                const auto numbers = collect(keys, [&](const auto& key) { return toFloat(channel, key); });
                return {AttributeValues::Float, CreateFloatValuesDirect(builder_, &numbers).Union()};
            }
        }
    }

    const Layout& layout_;
    const Atlas& atlas_;
    flatbuffers::FlatBufferBuilder builder_;
    std::vector<std::string> strings_;
    std::map<std::size_t, Offset<AnimationPart>> restingParts_;
};

}  // namespace

flatbuffers::FlatBufferBuilder writeLayout(const Layout& layout, const Atlas& atlas) {
    return Writer(layout, atlas).write();
}

}  // namespace bake
