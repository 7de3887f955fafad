#pragma once

#include <array>
#include <string_view>

#include "animation/AnimationSpriteNode.h"
#include "foundation/CreateFunc.h"

/// The orb of the garden light: whenever one of its animations ends, it picks the next at random.
class OrbEffect : public engine::Node, public rktlib::create_func<OrbEffect> {
public:
    static constexpr const char* OrbAnimPath = "gr/anim/garden/light/orb_effect_anime.bin";
    static constexpr std::array<std::string_view, 6> AnimationList = {"normal_1", "normal_2", "normal_3",
                                                                      "normal_4", "normal_5", "normal_6"};

    /// False when the file cannot be used.
    bool init();

    void update(float seconds) override;

private:
    void setOrbAnimationRandomly();

    engine::RefPtr<AnimationSpriteNode> animation_;
};
