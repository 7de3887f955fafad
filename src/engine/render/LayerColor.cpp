/*
 * Draws its content rectangle as one untextured quad in the displayed colour and opacity.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4 color) {
    return engine::create<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4 color, Size size) {
    LayerColor* layer = create(color);
    // Set after init, so that it replaces the screen size.
    layer->setContentSize(size);
    return layer;
}

bool LayerColor::init() {
    return init({0, 0, 0, 0});
}

bool LayerColor::init(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return Layer::init();
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld) {
    if (getDisplayedOpacity() == 0) {
        return;
    }
    Quad quad;
    quad.setPositions(0, 0, getContentSize().width, getContentSize().height);
    // The empty material below blends as Premultiplied, so the colour must carry its alpha
    // already.
    quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad({}, quad, toWorld);
}

}  // namespace engine
