/*
 * Hands each question and command about the harvest box straight to its view, which the box alone
 * owns; nothing is cached, and the constructor needs a real adapter because each call goes through
 * it.
 */
#pragma once

#include <memory>
#include <utility>

#include "rules/log/IBoxNodeAdapter.h"

/// The box that harvested creatures fly into.
class Box {
public:
    explicit Box(std::unique_ptr<IBoxNodeAdapter> adapter) : adapter_(std::move(adapter)) {}

    float getTargetPositionY() const { return adapter_->getTargetPositionY(); }
    std::pair<float, float> getTargetPositionXRange() const { return adapter_->getTargetPositionXRange(); }
    float getBottomPositionY() const { return adapter_->getBottomPositionY(); }

    void shake() { adapter_->shake(); }
    bool isHit(float x, float y) const { return adapter_->isHit(x, y); }

private:
    std::unique_ptr<IBoxNodeAdapter> adapter_;
};
