/*
 * Gives a layer the director's visible size once, at init().
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    Node::setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
