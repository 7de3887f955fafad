#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace platform {

/// Five seconds of Funglings dancing under the lanterns, shown over the whole game. It takes all input, lets the back
/// key or a touch on its skip pill cut it short, and removes itself.
class Interlude final : public engine::Node {
public:
    static constexpr float Seconds = 5;

    bool init();
    void update(float dt) override;

    bool isOver() const { return over_; }
    bool wasWatched() const { return elapsed_ >= Seconds; }

private:
    void buildStage();
    void buildCountdown();
    bool isOnPill(engine::Vec2 location) const;
    void listen();
    void fitScreen();
    void animate();
    void finish();

    float elapsed_ = 0;
    bool over_ = false;

    // Descendants of this node.
    engine::Node* curtain_ = nullptr;
    engine::Node* stage_ = nullptr;
    engine::Node* corner_ = nullptr;
    engine::Label* countdown_ = nullptr;
    std::vector<engine::Node*> dancers_;
    std::vector<engine::Node*> fireflies_;
};

}  // namespace platform
