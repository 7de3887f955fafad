#pragma once

#include "engine/base/Ref.h"
#include "rules/log/IMoldNodeAdapter.h"

class AnimationSpriteNode;
namespace engine {
class Node;
}

/// Shows one mold place: a container that is faded and moved from log to log, and the current kind's picture in it.
class MoldNodeAdapter final : public IMoldNodeAdapter {
public:
    explicit MoldNodeAdapter(engine::Node* container);
    ~MoldNodeAdapter() override;

    void setNewParent(engine::Node& parent);

    void setVisible(bool visible) override;
    void setOpacity(float opacity, bool animate) override;
    void setMold(std::uint32_t type) override;

    void setAnimation(const std::string& name) override;
    void setNextAnimation(const std::string& name) override;
    bool isAnimationPlaying() const override;

    bool isHit(float x, float y) const override;
    engine::Vec2 getPosition() const override;

private:
    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<AnimationSpriteNode> mold_;
};
