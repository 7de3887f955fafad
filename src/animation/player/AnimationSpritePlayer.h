#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "animation/AnimationSpriteParams.h"
#include "animation/CheckedAsset.h"

namespace RKTLib {
struct AnimationData;
struct AnimationPart;
struct Attribute;
struct EffectRef;
struct PartBase;
}  // namespace RKTLib

/// The clock and evaluator of one animation file. It writes each part's state into a record and marks what it wrote;
/// it never touches a node. Every view it returns points into the file.
class AnimationSpritePlayer {
public:
    using SpriteParam = AnimationSpriteParams::SpriteParam;
    using Params = std::vector<SpriteParam>;

    /// What a nested part shows; both are empty for other parts.
    struct NodeParam {
        std::string_view file;
        std::string_view animation;
    };

    static constexpr float FramesPerSecond = 30;

    explicit AnimationSpritePlayer(AnimationAsset::Ptr asset);

    /// Called with the part's index for each instance event key that is passed.
    void setInstanceEventCallback(std::function<void(int)> callback) { onInstanceEvent_ = std::move(callback); }
    /// Makes one record for each part.
    void initSpriteParams(Params& params) const;

    const std::string& getPath() const;
    NodeParam getNodeParam(int part) const;
    const RKTLib::EffectRef* getEffectData(int part) const;
    std::string_view getString(int index) const;
    bool isNodeTouchable(int part) const;
    std::string_view getNodeName(int part) const;
    /// -1 when no part has the name.
    int getNodeId(std::string_view name) const;
    engine::Rect getBoundingBox() const;
    std::vector<std::string_view> getTextureNames() const;
    /// As authored, in whole points.
    engine::Size getTextureSize(int textureIndex) const;
    std::vector<std::string_view> getAnimationNames() const;

    bool hasAnimation(std::string_view name) const { return findAnimation(name) >= 0; }
    /// Starts at frame 0 with the base values and clears the queued animation. False when the file lacks it.
    bool setAnimation(std::string_view name, Params& params, bool onlyIfDifferent);
    bool setAnimation(int index, Params& params);
    /// Follows when an animation that plays once ends.
    void setNextAnimation(std::string_view name) { nextAnimation_ = name; }

    /// True when the records are to be applied. The first call after a start leaves the clock at 0.
    bool update(Params& params, float seconds);
    /// Moves the clock to the frame, passing the event keys on the way, and evaluates every channel.
    void updateFrameForce(Params& params, float frame);
    /// Stops the clock at the frame, passing every event key from frame 0 on.
    void setFrame(Params& params, float frame);
    void setFrameByRatio(Params& params, float ratio);

    bool isPlaying() const { return playing_; }
    float getCurrentFrame() const { return currentFrame_; }
    /// Empty before any animation was started.
    std::string_view getCurrentAnimationName() const;
    float getCurrentAnimationLengthInSec() const;

    /// Shows the exported cell toId wherever fromId is used. False when the file does not export both.
    bool remapCell(std::uint32_t fromId, std::uint32_t toId);
    /// False when there was nothing to cancel.
    bool cancelAllRemapCells();
    /// Puts every sprite back to its base cell, as remapped now.
    void refreshTextures(Params& params) const;

private:
    int findAnimation(std::string_view name) const;
    void startPart(SpriteParam& param, const RKTLib::PartBase& base) const;
    void selectCell(SpriteParam& param, int cellIndex) const;
    void updateNode(int part, SpriteParam& param, const RKTLib::AnimationPart& animationPart) const;
    void updateAttribute(int part, SpriteParam& param, const RKTLib::Attribute& attribute) const;
    void updateScalar(SpriteParam& param, const RKTLib::Attribute& attribute, float value) const;
    void passEvents(int part, SpriteParam& param, const RKTLib::Attribute& attribute) const;

    AnimationAsset::Ptr asset_;
    const RKTLib::AnimationFile* file_;
    const RKTLib::AnimationData* animation_ = nullptr;
    float currentFrame_ = 0;
    float previousFrame_ = 0;
    bool playing_ = false;
    bool skipNextUpdate_ = true;
    std::function<void(int)> onInstanceEvent_;
    std::string nextAnimation_;
    std::unordered_map<int, int> cellRemaps_;
};
