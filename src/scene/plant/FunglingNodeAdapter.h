#pragma once

#include "engine/base/Ref.h"
#include "rules/log/IFunglingNodeAdapter.h"

class AnimationSpriteNode;
namespace engine {
class Node;
}

/// Shows one creature slot: a root that holds the replanting marker and the creature, which holds its effects.
/// The root has no parent until the log, or the shovel, takes it.
class FunglingNodeAdapter final : public IFunglingNodeAdapter {
public:
    /// The harvest parent is where the creature flies; one that never flies needs none.
    explicit FunglingNodeAdapter(engine::Node* harvestParent);
    ~FunglingNodeAdapter() override;

    engine::Node* getRootNode() const { return root_.get(); }

    void initialize() override;
    void setFunglingTexture(std::uint32_t woodId, std::uint32_t funglingId, std::uint32_t variant) override;

    void setAnimation(const std::string& name) override;
    void setNextAnimation(const std::string& name) override;
    void setAnimationIfDifferent(const std::string& name) override;
    bool isAnimationPlaying() const override;

    engine::Vec2 getPosition() const override;
    void setPosition(float x, float y) override;
    void setPositionFromAdultNode() override;
    void setPriority(int z) override;

    bool isHit(float x, float y) const override;
    bool isHitWithRect(float x, float y, const engine::Rect& rect) const override;

    void setColor(int r, int g, int b, float rate) override;
    void playEffect(std::uint32_t effectId) override;
    void stopEffect() override {}
    void setVisible(bool visible) override;
    void setMarker(MarkerType type) override;

    void setupForHarvesting() override;

private:
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<AnimationSpriteNode> creature_;
    engine::RefPtr<AnimationSpriteNode> marker_;
    engine::RefPtr<engine::Node> effects_;
    engine::RefPtr<engine::Node> harvestParent_;
};
