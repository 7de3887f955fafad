#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "animation/AnimationSpriteParams.h"
#include "animation/AnimationTextures.h"
#include "animation/CheckedAsset.h"
#include "animation/ShaderUtils.h"
#include "engine/scene/Node.h"

class AnimationSpritePlayer;
class CustomSprite;

namespace engine {
struct Touch;
}  // namespace engine

/// Shows one animation file: a node for each of its parts, moved by the animation that is playing. Every screen is
/// built from these.
///
/// What the code counts on and the file lacks is a content fault: the file itself, an animation that is started or
/// queued, a part asked for with `part`. Probe for what is optional with `hasAnimation` and `getNodeByName`.
class AnimationSpriteNode : public engine::Node {
public:
    using DirtyFlag = AnimationSpriteParams::DirtyFlag;

    /// A touchable sprite that a touch could hit now.
    struct TouchablePart {
        std::string_view name;
        engine::Rect worldBounds;
    };

    /// An empty animation name starts the first animation in sorted order. Null when the file cannot be used.
    static AnimationSpriteNode* create(const std::string& path, std::string_view animationName = {});
    /// Textures, nested files and particle files are looked up in the directory.
    static AnimationSpriteNode* create(AnimationAsset::Ptr data, std::string directory, std::string_view animationName);
    /// Never null: a file that cannot be used gives a node without parts.
    static AnimationSpriteNode* createOrEmpty(const std::string& path, std::string_view animationName = {});

    AnimationSpriteNode();
    ~AnimationSpriteNode() override;
    /// Builds the parts and starts no animation.
    bool init(AnimationAsset::Ptr data, std::string directory, int nestingDepth);

    /// Starts at frame 0, also when it is running, and clears the queued animation. With resetInstances every nested
    /// part goes back to its initial animation.
    bool setAnimation(std::string_view name, bool resetInstances = false);
    /// By its place in sorted order.
    bool setAnimation(int index);
    bool setAnimationIfDifferent(std::string_view name);
    /// Follows when an animation that plays once ends. Call it after setAnimation.
    void setNextAnimation(std::string_view name);
    /// Shows that frame and stops the clock.
    void setFrame(float frame);
    void setFrameByRatio(float ratio);
    bool isPlaying() const;
    bool hasAnimation(std::string_view name) const;
    std::string_view getCurrentAnimationName() const;
    float getCurrentAnimationLengthInSec() const;
    const AnimationSpritePlayer& getPlayer() const { return *player_; }

    /// This file's part of that name, or null. Nested files are not searched.
    engine::Node* getNodeByName(std::string_view name) const;
    /// The same, and then depth first through the nested files.
    engine::Node* getNodeByNameRecursive(std::string_view name) const;
    /// Null also when the part is of another type.
    template <class T>
    T* getNodeByName(std::string_view name) const {
        return dynamic_cast<T*>(getNodeByName(name));
    }

    /// A part that the code counts on; T is Node, Sprite, CustomSprite or AnimationSpriteNode. Never null: in place
    /// of a part that is missing or of another type comes a blank one that is never shown and lives as long as this
    /// node.
    template <class T = engine::Node>
    T* part(std::string_view name) {
        return checked<T>(getNodeByName(name), name);
    }
    template <class T = engine::Node>
    T* partRecursive(std::string_view name) {
        return checked<T>(getNodeByNameRecursive(name), name);
    }

    int getNumberOfNodes() const { return static_cast<int>(parts_.size()); }
    /// Null, and empty, for an index out of range.
    engine::Node* getNode(int index) const;
    std::string getNodeName(int index) const;
    /// The name that a node bears as a part of the animation node above it; empty when it is no part.
    static std::string findPartName(const engine::Node& node);

    /// From now on the animation leaves these properties of the part to the caller. A name that the file lacks, and
    /// that of the first part, are ignored.
    void disableUpdating(std::string_view partName, DirtyFlag mask);
    /// Shows one exported cell in place of another at once; ignored unless the file exports both.
    void remapCell(std::uint32_t fromCellId, std::uint32_t toCellId);
    void cancelAllRemapCells();
    /// Cells on the named texture come from the same share of another picture, from the next time they are applied.
    void replaceTexture(std::string_view textureName, const std::string& newTexturePath);
    /// For the sprites of this file only.
    void setShader(ShaderUtils::ShaderType type);
    void setShaderRecursive(ShaderUtils::ShaderType type);

    /// The file's bounding box, at the scale of the first part.
    engine::Rect getRelativeRect() const;
    engine::Size getSize() const { return getRelativeRect().size(); }
    /// Whether the world point lies on a touchable sprite that can be seen. Nested files are not tested.
    bool isHit(float x, float y) const;
    bool isHit(const engine::Touch& touch) const;
    std::vector<TouchablePart> getTouchableParts() const;

    void onEnter() override;
    /// Also removes this node's event listeners.
    void onExit() override;
    void update(float seconds) override;

private:
    using SpriteParam = AnimationSpriteParams::SpriteParam;

    struct Part {
        engine::RefPtr<engine::Node> node;
        DirtyFlag mask = DirtyFlag::None;
    };

    template <class T>
    T* checked(engine::Node* found, std::string_view name) {
        T* typed = dynamic_cast<T*>(found);
        return typed ? typed : &dynamic_cast<T&>(standIn(name, found, std::is_same_v<T, AnimationSpriteNode>));
    }
    engine::Node& standIn(std::string_view name, const engine::Node* found, bool isAnimation);

    engine::Node* createPart(int index, int nestingDepth) const;
    void attachPart(int index, engine::Node* node);
    void warmUpEndlessEffects();
    CustomSprite* spriteAt(int index) const;
    AnimationSpriteNode* nestedAt(int index) const;
    bool canBeHit(int index) const;
    bool expectAnimation(std::string_view name) const;

    void restartNested(int index, bool recursive);
    void resetNestedParts();
    void updateNodes();

    std::unique_ptr<AnimationSpritePlayer> player_;
    std::vector<SpriteParam> params_;
    std::vector<Part> parts_;
    AnimationTextures textures_;
    std::string directory_;
    engine::RefPtr<engine::Node> spriteStandIn_;
    engine::RefPtr<engine::Node> animationStandIn_;
};
