/*
 * Passes each request about the log on to the node adapter that it owns, and keeps no other state.
 * The calls go straight through the adapter, so the constructor must be given one that is not
 * null.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "rules/log/IWoodNodeAdapter.h"

/// The log that creatures and molds stand on.
class Wood {
public:
    explicit Wood(std::unique_ptr<IWoodNodeAdapter> adapter) : adapter_(std::move(adapter)) {}

    std::vector<engine::Vec2> getFunglingSlots() const { return adapter_->getFunglingSlots(); }
    std::vector<engine::Vec2> getMoldSlots() const { return adapter_->getMoldSlots(); }

    void setWoodAppearance(bool molded, bool animate) { adapter_->setWoodAppearance(molded, animate); }
    void setMold(Mold& mold, int slot) { adapter_->setMold(mold, slot); }
    void setFungling(GameObject::Fungling& fungling, int slot) { adapter_->setFungling(fungling, slot); }

private:
    std::unique_ptr<IWoodNodeAdapter> adapter_;
};
