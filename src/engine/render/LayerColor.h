#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour at its opacity. Unless a size is given, it is as large as the screen.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4 color = {0, 0, 0, 0});
    static LayerColor* create(Color4 color, Size size);

    /// Transparent black.
    bool init();
    bool init(Color4 color);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
