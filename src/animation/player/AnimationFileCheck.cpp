/*
 * Checks the references, sizes and orderings that the player relies on when it indexes an
 * animation file without tests of its own. The checks run from the keyed lists over cells and
 * textures to the parts and then the animations, and the first fault ends them. The texts returned
 * are literals, so they outlive the file. The node tree, the texture data, the animations and the
 * keys of a channel are dereferenced untested, so they must be present.
 */
#include "animation/player/AnimationFileCheck.h"

#include <algorithm>

#include "schemas/AnimationFile_generated.h"

using namespace RKTLib;

namespace {

// FlatBuffers gives null for a vector that was not stored; it counts as empty here.
template <class Vector>
unsigned sizeOf(const Vector* vector) {
    return vector != nullptr ? vector->size() : 0;
}

template <class Vector>
bool isIndexOf(int index, const Vector* vector) {
    return index >= 0 && static_cast<unsigned>(index) < sizeOf(vector);
}

template <class Vector, class Predicate>
bool all(const Vector* vector, Predicate predicate) {
    return vector == nullptr || std::all_of(vector->begin(), vector->end(), predicate);
}

template <class Vector>
bool isSortedByKey(const Vector* vector) {
    // Lookups by name or id are binary searches and would miss entries in an unsorted list. Equal
    // neighbours pass.
    return vector == nullptr ||
           std::is_sorted(vector->begin(), vector->end(), [](auto* a, auto* b) { return a->KeyCompareLessThan(b); });
}

template <class Values>
bool holds(const Values* table, unsigned count) {
    // Surplus values are accepted: a key's index selects its value, so those past the last key are
    // not read.
    return table != nullptr && sizeOf(table->values()) >= count;
}

bool hasValueForEachKey(const Attribute& attribute) {
    const unsigned keys = attribute.keys()->size();
    switch (attribute.values_type()) {
        case AttributeValues::Float: return holds(attribute.values_as_Float(), keys);
        case AttributeValues::UByte: return holds(attribute.values_as_UByte(), keys);
        case AttributeValues::Short: return holds(attribute.values_as_Short(), keys);
        case AttributeValues::Color: return holds(attribute.values_as_Color(), keys);
        case AttributeValues::Vertex: return holds(attribute.values_as_Vertex(), keys);
        case AttributeValues::EffectEvent: return holds(attribute.values_as_EffectEvent(), keys);
        // Instance events and on/off channels work from the keys alone and need no values.
        default: return true;
    }
}

bool isWellFormed(const Attribute* attribute) {
    const auto& keys = *attribute->keys();
    const auto* interpolations = attribute->interpolations();
    // Interpolations belong to the gaps between keys, so 4 keys need 3. Adding 1 on the left,
    // instead of subtracting on the right, keeps a channel without keys from wrapping below zero.
    return std::is_sorted(keys.begin(), keys.end()) && hasValueForEachKey(*attribute) &&
           (interpolations == nullptr || interpolations->size() + 1 >= keys.size());
}

bool hasItsStrings(const AnimationFile& file, const NodeDef& node) {
    switch (node.type()) {
        case NodeType::Instance:
            return node.instance() != nullptr && isIndexOf(node.instance()->file(), file.strings()) &&
                   isIndexOf(node.instance()->animation(), file.strings());
        case NodeType::Effect: return node.effect() != nullptr && isIndexOf(node.effect()->file(), file.strings());
        default: return true;
    }
}

std::string_view findPartFault(const AnimationFile& file) {
    const auto* nodes = file.nodeTree()->nodes();
    int index = 0;
    for (const NodeDef* node : *nodes) {
        // Part 3 may name parts 0 to 2 or a negative number as its parent, part 0 only a negative
        // number. This also rules out cycles.
        if (node->parent() >= index++) {
            return "a part comes before its parent";
        }
        if (!isIndexOf(node->nameIndex(), file.nodeNames())) {
            return "a part has no name";
        }
        if (!hasItsStrings(file, *node)) {
            return "a nested part or an effect part names no file";
        }
    }
    // The way back from a name to its part, which a lookup by name takes, must end at an existing
    // part as well.
    if (!all(file.nodeNames(), [&](auto* name) { return isIndexOf(name->id(), nodes); })) {
        return "a name belongs to no part";
    }
    return {};
}

std::string_view findAnimationFault(const AnimationFile& file) {
    for (const AnimationData* animation : *file.animations()) {
        // The player uses one part number for both lists.
        if (animation->parts()->size() != file.nodeTree()->nodes()->size()) {
            return "an animation does not have one entry for each part";
        }
        if (!all(animation->parts(), [](auto* part) { return all(part->attributes(), isWellFormed); })) {
            return "a channel's keys are out of order or lack values";
        }
    }
    return {};
}

}  // namespace

std::string_view findAnimationFileFault(const AnimationFile& file) {
    if (!isSortedByKey(file.animations()) || !isSortedByKey(file.nodeNames()) || !isSortedByKey(file.exportedCells())) {
        return "a keyed list is not sorted";
    }
    const TextureData& textures = *file.textureData();
    if (!all(textures.cells(), [&](auto* cell) { return isIndexOf(cell->texture(), textures.textureNames()); })) {
        return "a cell lies on no texture";
    }
    // Names and sizes are parallel lists that share the texture's index.
    if (sizeOf(textures.textureInfos()) != sizeOf(textures.textureNames())) {
        return "a texture has no size";
    }
    const std::string_view fault = findPartFault(file);
    return fault.empty() ? findAnimationFault(file) : fault;
}
