/*
 * Plays the animations of one file by writing poses into an array of SpriteParam that the caller
 * owns, one entry for each part. initSpriteParams must fill the array first, because setAnimation
 * chooses what to write by the part's type. setAnimation writes the base pose, and update then
 * moves the frame on and evaluates the channels at it. The dirty flags tell the reader of the
 * array which fields were written. The file is read in place, so the string views handed out point
 * into the asset and must not outlive it.
 */
#include "animation/player/AnimationSpritePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "animation/player/Interpolation.h"
#include "engine/math/Color.h"
#include "foundation/Hash.h"
#include "schemas/AnimationFile_generated.h"

using namespace AnimationSpriteParams;
using RKTLib::Attribute;
using RKTLib::AttributeKind;
using ValueKind = RKTLib::AttributeValues;

namespace {

constexpr std::uint8_t TouchableFlag = 0x10;
constexpr float CellCentre = 0.5f;

/// Cuts off the fraction; values out of range, and not-a-number, give an end of the range.
std::int16_t toShort(float value) {
    // The limits come before the cast, since converting a float that does not fit is undefined.
    // fmax passes over not-a-number, which so becomes INT16_MIN, while 40000 becomes 32767.
    return static_cast<std::int16_t>(std::fmin(std::fmax(value, INT16_MIN), INT16_MAX));
}

/// The index of the entry in a list sorted by name, or -1.
template <class Vector>
int findByName(const Vector& entries, std::string_view name) {
    // The search stops at the first entry that is not less than the name, which may be a different
    // one: looking for "b" in "a", "c" stops at "c", and the comparison below turns that into -1.
    const auto found = std::partition_point(entries.begin(), entries.end(),
                                            [&](auto* entry) { return entry->name()->string_view() < name; });
    return found != entries.end() && found->name()->string_view() == name ? static_cast<int>(found - entries.begin())
                                                                          : -1;
}

void copyTransform(SpriteParam& param, const RKTLib::PartBase& base) {
    param.x = base.x();
    param.y = base.y();
    param.scaleX = base.scaleX();
    param.scaleY = base.scaleY();
    param.rotation = base.rotation();
}

// Fixes the corner order as top left, bottom left, top right, bottom right. updateVertex blends
// corners by index, so both keys have to come through here.
VertexParam toCorners(const RKTLib::VertexValue& value) {
    const auto corner = [](float x, float y) { return engine::Vec2{x, y}; };
    return {corner(value.topLeftX(), value.topLeftY()), corner(value.bottomLeftX(), value.bottomLeftY()),
            corner(value.topRightX(), value.topRightY()), corner(value.bottomRightX(), value.bottomRightY())};
}

template <class Values>
float interpolateScalar(const Values* table, const InterpolatedParams& at) {
    return at.value(table->values()->Get(at.first), table->values()->Get(at.second));
}

void updateColor(SpriteParam& param, const RKTLib::ColorValues& table, const InterpolatedParams& at) {
    const RKTLib::ColorValue& a = *table.values()->Get(at.first);
    const RKTLib::ColorValue& b = *table.values()->Get(at.second);
    const auto blend = [&](float from, float to) { return engine::toByte(at.blend(from, to)); };
    // The mode cannot be blended, so it is that of the first key until the next one takes over.
    param.color = {a.mode(), blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue())};
    param.colorRate = blend(a.rate(), b.rate());
    param.dirty |= DirtyFlag::Color;
}

void updateVertex(SpriteParam& param, const RKTLib::VertexValues& table, const InterpolatedParams& at) {
    const VertexParam a = toCorners(*table.values()->Get(at.first));
    const VertexParam b = toCorners(*table.values()->Get(at.second));
    for (std::size_t corner = 0; corner < a.size(); ++corner) {
        param.vertex[corner] = {at.blend(a[corner].x, b[corner].x), at.blend(a[corner].y, b[corner].y)};
    }
    param.dirty |= DirtyFlag::Vertex;
}

void updateToggle(SpriteParam& param, const Attribute& attribute, unsigned key) {
    // Such a channel stores no values: its state flips at each key. With start state 0, key 0 is
    // off, key 1 on and key 2 off again; start state 1 reverses this.
    const bool isOn = ((key ^ static_cast<unsigned>(attribute.startState())) & 1) != 0;
    const auto write = [&](std::uint32_t bit, DirtyFlag flag) {
        param.bits = isOn ? param.bits | bit : param.bits & ~bit;
        param.dirty |= flag;
    };
    switch (attribute.kind()) {
        case AttributeKind::FlipX: return write(FlippedXBit, DirtyFlag::FlipX);
        case AttributeKind::FlipY: return write(FlippedYBit, DirtyFlag::FlipY);
        case AttributeKind::Hidden: return write(HiddenBit, DirtyFlag::Visible);
        default: return;
    }
}

}  // namespace

// The parameter has been moved from when file_ is set, so the root is taken through asset_. That
// member must therefore stay declared before file_.
AnimationSpritePlayer::AnimationSpritePlayer(AnimationAsset::Ptr asset)
    : asset_(std::move(asset)), file_(&asset_->root()) {}

void AnimationSpritePlayer::initSpriteParams(Params& params) const {
    const auto& nodes = *file_->nodeTree()->nodes();
    // Discards whatever the array held, so an animation has to be set again afterwards.
    params.assign(nodes.size(), {});
    for (unsigned part = 0; part < nodes.size(); ++part) {
        const RKTLib::NodeType type = nodes[part]->type();
        // A type outside the schema's range becomes Null instead of an invalid PartType. The cast
        // needs both enumerations to keep the same numbering.
        const bool isKnown = type >= RKTLib::NodeType::MIN && type <= RKTLib::NodeType::MAX;
        params[part].type = isKnown ? static_cast<PartType>(type) : PartType::Null;
        params[part].parentIndex = nodes[part]->parent();
    }
}

const std::string& AnimationSpritePlayer::getPath() const {
    return asset_->path();
}

// Both strings are empty for a part that is not an instance.
AnimationSpritePlayer::NodeParam AnimationSpritePlayer::getNodeParam(int part) const {
    const RKTLib::NodeDef& node = *file_->nodeTree()->nodes()->Get(part);
    if (node.type() != RKTLib::NodeType::Instance) {
        return {};
    }
    return {getString(node.instance()->file()), getString(node.instance()->animation())};
}

const RKTLib::EffectRef* AnimationSpritePlayer::getEffectData(int part) const {
    return file_->nodeTree()->nodes()->Get(part)->effect();
}

// The index is not tested here; findAnimationFileFault has to have accepted the file.
std::string_view AnimationSpritePlayer::getString(int index) const {
    return file_->strings()->Get(index)->string_view();
}

bool AnimationSpritePlayer::isNodeTouchable(int part) const {
    return (file_->nodeTree()->nodes()->Get(part)->flags() & TouchableFlag) != 0;
}

// The names are sorted for searching and so do not follow the order of the parts. nameIndex leads
// from a part to its name, and the entry's id leads back in getNodeId.
std::string_view AnimationSpritePlayer::getNodeName(int part) const {
    return file_->nodeNames()->Get(file_->nodeTree()->nodes()->Get(part)->nameIndex())->name()->string_view();
}

int AnimationSpritePlayer::getNodeId(std::string_view name) const {
    const int entry = findByName(*file_->nodeNames(), name);
    return entry < 0 ? -1 : file_->nodeNames()->Get(entry)->id();
}

engine::Rect AnimationSpritePlayer::getBoundingBox() const {
    const RKTLib::BoundingBox* box = file_->boundingBox();
    return box != nullptr ? engine::Rect{box->x(), box->y(), box->width(), box->height()} : engine::Rect{};
}

// A name's position in the result is the textureIndex that selectCell stores.
std::vector<std::string_view> AnimationSpritePlayer::getTextureNames() const {
    std::vector<std::string_view> names;
    if (const auto* stored = file_->textureData()->textureNames()) {
        for (const flatbuffers::String* name : *stored) {
            names.push_back(name->string_view());
        }
    }
    return names;
}

engine::Size AnimationSpritePlayer::getTextureSize(int textureIndex) const {
    const RKTLib::TextureSize& size = *file_->textureData()->textureInfos()->Get(textureIndex)->size();
    // Drops fractions, so 127.5 becomes 127.
    return {std::trunc(size.width()), std::trunc(size.height())};
}

std::vector<std::string_view> AnimationSpritePlayer::getAnimationNames() const {
    std::vector<std::string_view> names;
    for (const RKTLib::AnimationData* animation : *file_->animations()) {
        names.push_back(animation->name()->string_view());
    }
    return names;
}

// The -1 for an unknown name can go straight into setAnimation, which refuses it.
int AnimationSpritePlayer::findAnimation(std::string_view name) const {
    return findByName(*file_->animations(), name);
}

bool AnimationSpritePlayer::setAnimation(std::string_view name, Params& params, bool onlyIfDifferent) {
    // The animation that is already set is neither rewound nor started again, even if it has
    // ended, and this still counts as success.
    if (onlyIfDifferent && animation_ != nullptr && name == getCurrentAnimationName()) {
        return true;
    }
    return setAnimation(findAnimation(name), params);
}

bool AnimationSpritePlayer::setAnimation(int index, Params& params) {
    // Refused before any state changes, so the current animation plays on.
    if (index < 0 || static_cast<unsigned>(index) >= file_->animations()->size()) {
        return false;
    }
    animation_ = file_->animations()->Get(index);
    // The base pose written below is frame 0. The next update lets it stand, whatever its time
    // step, so that the start is not jumped over.
    skipNextUpdate_ = true;
    // A queued name applies to the end of the animation it was queued behind, so it goes when that
    // one is replaced.
    nextAnimation_.clear();
    previousFrame_ = 0;
    currentFrame_ = 0;
    playing_ = true;
    for (unsigned part = 0; part < params.size(); ++part) {
        startPart(params[part], *animation_->parts()->Get(part)->base());
    }
    return true;
}

void AnimationSpritePlayer::startPart(SpriteParam& param, const RKTLib::PartBase& base) const {
    // The array may still hold the pose of another animation, so all properties count as changed.
    param.dirty = DirtyFlag::AllProperties;
    copyTransform(param, base);
    param.opacity = base.opacity();
    param.anchorOffsetX = base.anchorOffsetX();
    param.anchorOffsetY = base.anchorOffsetY();
    param.priority = base.priority();
    // Other bits that the file may carry are dropped.
    param.bits = base.bits() & (HiddenBit | FlippedXBit | FlippedYBit);
    if (param.type == PartType::Effect) {
        // Raised here and not by the channels, so an effect starts over when an animation is set
        // and not while it plays.
        param.dirty |= DirtyFlag::RestartEffect;
    }
    // The remaining fields, cell, corners and colour, are for sprites alone.
    if (param.type != PartType::Sprite) {
        param.anchorX = 0;
        param.anchorY = 0;
        return;
    }

    selectCell(param, base.cell());
    if (base.vertex() != nullptr) {
        param.vertex = toCorners(*base.vertex());
    } else {
        // AllProperties included this flag, but no corners were written, so it is taken back.
        param.dirty = without(param.dirty, DirtyFlag::Vertex);
    }
    const RKTLib::ColorValue* color = base.color();
    param.color =
        color != nullptr ? ColorParam{color->mode(), color->red(), color->green(), color->blue()} : ColorParam{};
    param.colorRate = color != nullptr ? color->rate() : 0;
}

/// An index that names no cell leaves the part without one.
void AnimationSpritePlayer::selectCell(SpriteParam& param, int cellIndex) const {
    // The remap comes before the range test, so the replacement is tested too. It is looked up
    // once and does not chain: with 3 to 5 and 5 to 7, cell 3 shows 5.
    if (const auto remap = cellRemaps_.find(cellIndex); remap != cellRemaps_.end()) {
        cellIndex = remap->second;
    }
    param.dirty |= DirtyFlag::Cell;
    const RKTLib::TextureData& textures = *file_->textureData();
    if (cellIndex < 0 || textures.cells() == nullptr || static_cast<unsigned>(cellIndex) >= textures.cells()->size()) {
        param.textureName = {};
        param.anchorX = 0;
        param.anchorY = 0;
        param.rect = {};
        return;
    }
    const RKTLib::Cell& cell = *textures.cells()->Get(cellIndex);
    param.textureName = textures.textureNames()->Get(cell.texture())->string_view();
    param.textureIndex = cell.texture();
    param.cellIndex = static_cast<std::int16_t>(cellIndex);
    param.rect = {cell.x(), cell.y(), cell.width(), cell.height()};
    // The origin is measured from the cell's centre: 0 gives the anchor 0.5, and -0.5 gives 0.
    param.anchorX = cell.originX() + CellCentre;
    param.anchorY = cell.originY() + CellCentre;
}

// False means that nothing was written. The step that ends an animation still returns true, so its
// final pose reaches the reader; the next call returns false.
bool AnimationSpritePlayer::update(Params& params, float seconds) {
    if (!playing_) {
        return false;
    }
    if (!std::exchange(skipNextUpdate_, false)) {
        updateFrameForce(params, currentFrame_ + seconds * FramesPerSecond);
    }
    return true;
}

// Moves to a frame whether or not the player is playing, settles what happens at the end of the
// animation, then evaluates the parts. setFrame relies on this to pose a stopped player.
void AnimationSpritePlayer::updateFrameForce(Params& params, float frame) {
    if (animation_ == nullptr) {
        return;
    }
    // The two frames bound the step in which passEvents looks for keys.
    previousFrame_ = std::exchange(currentFrame_, frame);

    // The subtraction is unsigned, so an animation without frames never ends.
    const auto lastFrame = static_cast<float>(animation_->frameCount() - 1);
    if (animation_->loopMode() == RKTLib::LoopMode::Loop) {
        // With a single frame lastFrame is 0, and fmod by 0 would give not-a-number.
        if (animation_->frameCount() < 2) {
            currentFrame_ = 0;
        } else if (frame > lastFrame) {
            // The last frame and frame 0 share one moment of the loop. With 31 frames, 30 stays 30
            // and 31.5 becomes 1.5.
            currentFrame_ = std::fmod(frame, lastFrame);
        }
    } else if (animation_->loopMode() == RKTLib::LoopMode::Once && frame >= lastFrame) {
        if (!nextAnimation_.empty()) {
            // The name becomes an index before setAnimation clears it. The new base pose is then
            // in place, and the old frame number must not be applied to it, hence the return.
            setAnimation(findAnimation(nextAnimation_), params);
            return;
        }
        // The parts are still evaluated below, so the animation rests in its closing pose.
        playing_ = false;
    }

    for (unsigned part = 0; part < params.size(); ++part) {
        updateNode(static_cast<int>(part), params[part], *animation_->parts()->Get(part));
    }
}

void AnimationSpritePlayer::updateNode(int part, SpriteParam& param, const RKTLib::AnimationPart& animationPart) const {
    // A part without channels keeps its base pose, and its dirty flags are not cleared here.
    if (animationPart.attributes() == nullptr) {
        return;
    }
    // Channels overwrite only their own fields, so the transform starts from the base in each
    // step. The base was already reported when the animation was set, so the flags can start empty
    // and show what the channels write.
    copyTransform(param, *animationPart.base());
    param.dirty = DirtyFlag::None;
    for (const Attribute* attribute : *animationPart.attributes()) {
        updateAttribute(part, param, *attribute);
    }
}

void AnimationSpritePlayer::updateAttribute(int part, SpriteParam& param, const Attribute& attribute) const {
    const ValueKind valueKind = attribute.values_type();
    // Events come before the test for keys, because passEvents also has to clear the hashes of the
    // previous step when there is no key.
    if (valueKind == ValueKind::InstanceEvent || valueKind == ValueKind::EffectEvent) {
        passEvents(part, param, attribute);
        return;
    }
    // Without a key there is no value to look up, and the field keeps what it has.
    if (attribute.keys()->size() == 0) {
        return;
    }
    const auto at = InterpolatedParams::at(attribute, currentFrame_);
    if (valueKind == ValueKind::Float) {
        updateScalar(param, attribute, interpolateScalar(attribute.values_as_Float(), at));
    } else if (valueKind == ValueKind::UByte) {
        updateScalar(param, attribute, interpolateScalar(attribute.values_as_UByte(), at));
    } else if (valueKind == ValueKind::Short) {
        updateScalar(param, attribute, interpolateScalar(attribute.values_as_Short(), at));
    } else if (valueKind == ValueKind::Color && attribute.kind() == AttributeKind::Color) {
        updateColor(param, *attribute.values_as_Color(), at);
    } else if (valueKind == ValueKind::Vertex && attribute.kind() == AttributeKind::Vertex) {
        updateVertex(param, *attribute.values_as_Vertex(), at);
    } else {
        // What remains is mostly the on/off kinds, which need the key's number alone; updateToggle
        // ignores kinds it does not know.
        updateToggle(param, attribute, at.first);
    }
}

void AnimationSpritePlayer::updateScalar(SpriteParam& param, const Attribute& attribute, float value) const {
    // Writes the field and its flag together, so that no change goes unreported.
    const auto write = [&](auto& field, auto newValue, DirtyFlag flag) {
        field = newValue;
        param.dirty |= flag;
    };
    switch (attribute.kind()) {
        // Cells and priorities pass through the same float path as the rest and are cut to whole
        // numbers, so a blend of 3.9 is still cell 3.
        case AttributeKind::Cell: return selectCell(param, toShort(value));
        case AttributeKind::PositionX: return write(param.x, value, DirtyFlag::PositionX);
        case AttributeKind::PositionY: return write(param.y, value, DirtyFlag::PositionY);
        case AttributeKind::Rotation: return write(param.rotation, -value, DirtyFlag::Rotation);
        case AttributeKind::ScaleX: return write(param.scaleX, value, DirtyFlag::ScaleX);
        case AttributeKind::ScaleY: return write(param.scaleY, value, DirtyFlag::ScaleY);
        case AttributeKind::Opacity: return write(param.opacity, value, DirtyFlag::Opacity);
        case AttributeKind::Priority: return write(param.priority, toShort(value), DirtyFlag::Priority);
        case AttributeKind::AnchorOffsetX: return write(param.anchorOffsetX, value, DirtyFlag::AnchorOffsetX);
        case AttributeKind::AnchorOffsetY: return write(param.anchorOffsetY, value, DirtyFlag::AnchorOffsetY);
        case AttributeKind::PositionOffsetX: return write(param.positionOffsetX, value, DirtyFlag::PositionOffsetX);
        case AttributeKind::PositionOffsetY: return write(param.positionOffsetY, value, DirtyFlag::PositionOffsetY);
        default: return;
    }
}

/// Both ends of the step count, and the step in which a loop wraps passes no key.
void AnimationSpritePlayer::passEvents(int part, SpriteParam& param, const Attribute& attribute) const {
    const RKTLib::EffectEvents* events = attribute.values_as_EffectEvent();
    if (events != nullptr) {
        // An event lasts for one step, so the hashes are emptied before the keys are searched.
        param.effectEventHash = rktlib::EmptyHash;
        param.seEventHash = rktlib::EmptyHash;
    }
    const auto& keys = *attribute.keys();
    // Keys are sorted, so the first one after the current frame ends the search. A step from 4 to
    // 6 passes keys at 4, 5 and 6.
    for (unsigned key = 0; key < keys.size() && keys[key] <= currentFrame_; ++key) {
        if (keys[key] < previousFrame_) {
            continue;
        }
        if (events != nullptr) {
            // If a step passes several keys, the last one's hashes remain, whereas the instance
            // callback below runs for each key.
            param.effectEventHash = events->values()->Get(key)->effectEventHash();
            param.seEventHash = events->values()->Get(key)->seEventHash();
            param.dirty |= DirtyFlag::Event;
        } else if (onInstanceEvent_) {
            onInstanceEvent_(part);
        }
    }
}

void AnimationSpritePlayer::setFrame(Params& params, float frame) {
    playing_ = false;
    // This becomes previousFrame_, so the jump counts as a step from 0: going to frame 10 passes
    // the events from 0 to 10.
    currentFrame_ = 0;
    updateFrameForce(params, frame);
}

void AnimationSpritePlayer::setFrameByRatio(Params& params, float ratio) {
    if (animation_ != nullptr) {
        // The count is converted before 1 is taken off, so an empty animation gives -1, which the
        // limits turn into frame 0. With 31 frames, a ratio of 0.5 gives frame 15 and 1.5 gives
        // 30.
        const float last = static_cast<float>(animation_->frameCount()) - 1;
        setFrame(params, std::max(0.0f, std::min(last * ratio, last)));
    }
}

std::string_view AnimationSpritePlayer::getCurrentAnimationName() const {
    return animation_ != nullptr ? animation_->name()->string_view() : std::string_view();
}

float AnimationSpritePlayer::getCurrentAnimationLengthInSec() const {
    // Counts all frames, which is one more than the distance from frame 0 to the last frame, where
    // updateFrameForce ends or wraps.
    return animation_ != nullptr ? static_cast<float>(animation_->frameCount()) / FramesPerSecond : 0;
}

// Translates two exported ids into cell indexes and stores the pair; if either id is unknown,
// nothing changes. A second remap of the same cell replaces the first. Parts show it when
// selectCell next runs for them, which refreshTextures brings about at once.
bool AnimationSpritePlayer::remapCell(std::uint32_t fromId, std::uint32_t toId) {
    const auto* exported = file_->exportedCells();
    if (exported == nullptr) {
        return false;
    }
    const RKTLib::ExportedCell* from = exported->LookupByKey(fromId);
    const RKTLib::ExportedCell* to = exported->LookupByKey(toId);
    if (from == nullptr || to == nullptr) {
        return false;
    }
    cellRemaps_[from->cell()] = to->cell();
    return true;
}

// Tells whether there was a remap to cancel. Cells already selected stay until they are selected
// again.
bool AnimationSpritePlayer::cancelAllRemapCells() {
    const bool hadRemaps = !cellRemaps_.empty();
    cellRemaps_.clear();
    return hadRemaps;
}

void AnimationSpritePlayer::refreshTextures(Params& params) const {
    if (animation_ == nullptr) {
        return;
    }
    for (unsigned part = 0; part < params.size(); ++part) {
        SpriteParam& param = params[part];
        if (param.type != PartType::Sprite) {
            continue;
        }
        // Starts from the base cell; a cell channel puts its own back at the next evaluated step.
        selectCell(param, animation_->parts()->Get(part)->base()->cell());
        // A flipped sprite's anchor is mirrored, so it has to follow the new cell too.
        if ((param.bits & FlippedXBit) != 0) {
            param.dirty |= DirtyFlag::FlipX;
        }
        if ((param.bits & FlippedYBit) != 0) {
            param.dirty |= DirtyFlag::FlipY;
        }
    }
}
