#pragma once

#include <cstdint>
#include <memory>

#include "rules/inventory/MoldState.h"
#include "rules/log/IMoldNodeAdapter.h"

/// One mold place of a log. A mold appears, takes taps until its hit points are gone, and vanishes.
class Mold {
public:
    using MoldState = ::MoldState;
    enum class TapResult { Missed, Hit, Killed };

    explicit Mold(std::unique_ptr<IMoldNodeAdapter> adapter);

    void birth(std::uint32_t type, int hitPoints);
    void update(bool fastForward);
    /// The point is in world space.
    TapResult tap(float x, float y);
    /// True when that was the end of it.
    bool damage(int amount);
    void recover();
    /// The weaker a mold, the fainter it is.
    void updateOpacity(bool animate);

    const MoldState& getMoldState() const { return record_; }
    void setMoldState(const MoldState& record);

    bool isDead() const { return record_.state == MoldState::Phase::None; }
    bool isGrown() const { return record_.state == MoldState::Phase::Normal; }
    engine::Vec2 getPosition() const { return adapter_->getPosition(); }
    IMoldNodeAdapter& getAdapter() const { return *adapter_; }

private:
    void show(const char* animation);

    MoldState record_;
    std::unique_ptr<IMoldNodeAdapter> adapter_;
};
