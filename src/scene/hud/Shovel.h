#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

namespace GameObject {
class Fungling;
}

/// Carries a likeness of the creature that is being replanted. Its origin is where the creature would be dropped.
class Shovel : public engine::Node, public rktlib::create_func<Shovel> {
public:
    Shovel();
    ~Shovel() override;
    bool init();

    void setFungling(GameObject::Fungling& original);

private:
    std::unique_ptr<GameObject::Fungling> carried_;  ///< belongs to no log
};
