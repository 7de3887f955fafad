#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// The running scene while one scene fades to a colour and the next fades in from it. Both are on stage meanwhile.
class FadeTransition : public Scene {
public:
    bool init(Scene* outgoing, Scene* incoming, float seconds, Color3 color);

    Scene* getOutgoing() const { return outgoing_; }
    Scene* getIncoming() const { return incoming_; }
    bool isFinished() const { return curtain_->getNumberOfRunningActions() == 0; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> incoming_;
    RefPtr<Node> curtain_;
    bool showsIncoming_ = false;
};

}  // namespace engine
