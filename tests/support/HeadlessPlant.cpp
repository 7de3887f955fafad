/*
 * Runs the plant logic with plain records in place of a screen. HeadlessPlant gives the logic a
 * delegate, which makes adapters that write what the logic asks for into the figures of a
 * HeadlessView and answer its questions from the same figures. Tests read the view, or set it to
 * steer the answers. The adapters and the delegate hold references into the view, so it must stay
 * in place for as long as the logic lives. Time passes only through play and stayAway, which
 * advance the pinned clock and then update the logic.
 */
#include "support/HeadlessPlant.h"

#include <cmath>

#include <fmt/format.h>

using engine::Rect;
using engine::Vec2;

namespace {

using Figure = HeadlessView::Figure;

// Keeps two points apart: `place` is where the slot stands and what the hit tests use, while
// `position` is what the logic moves.
class HeadlessFungling final : public IFunglingNodeAdapter {
public:
    explicit HeadlessFungling(Figure& figure) : figure_(figure) {}

    void initialize() override {}
    void setFunglingTexture(std::uint32_t, std::uint32_t, std::uint32_t) override {}
    void setAnimation(const std::string& name) override { figure_.animation = name; }
    // There is no queue: the next animation replaces the current name at once, so a test sees the
    // name that was asked for last.
    void setNextAnimation(const std::string& name) override { figure_.animation = name; }
    void setAnimationIfDifferent(const std::string& name) override { figure_.animation = name; }
    bool isAnimationPlaying() const override { return figure_.isPlaying; }
    Vec2 getPosition() const override { return figure_.position; }
    void setPosition(float x, float y) override { figure_.position = {x, y}; }
    void setPositionFromAdultNode() override {}
    void setPriority(int) override {}
    // Compares exactly, without any reach around the point. A tap hits only with the very
    // coordinates in `place`, which is what tapSlot passes.
    bool isHit(float x, float y) const override { return Vec2{x, y} == figure_.place; }
    bool isHitWithRect(float x, float y, const Rect& rect) const override {
        // The rectangle is relative to the figure. For slot 1 at (50, 300), the point (60, 310) is
        // looked up as (10, 10).
        return rect.contains(Vec2{x, y} - figure_.place);
    }
    void setColor(int, int, int, float) override {}
    void playEffect(std::uint32_t effectId) override { figure_.effects.push_back(effectId); }
    void stopEffect() override {}
    void setVisible(bool) override {}
    void setMarker(MarkerType) override {}
    // Starts the flight from the slot. Until then `position` holds whatever was set last, which
    // need not be near the slot.
    void setupForHarvesting() override { figure_.position = figure_.place; }

private:
    Figure& figure_;
};

class HeadlessMold final : public IMoldNodeAdapter {
public:
    explicit HeadlessMold(Figure& figure) : figure_(figure) {}

    void setVisible(bool) override {}
    // Takes the final opacity at once and ignores the second argument, so no fade has to be waited
    // for.
    void setOpacity(float opacity, bool) override { figure_.opacity = opacity; }
    void setMold(std::uint32_t) override {}
    void setAnimation(const std::string& name) override { figure_.animation = name; }
    // Unlike for a creature, the follow-up is dropped here, so `animation` keeps the name given to
    // setAnimation.
    void setNextAnimation(const std::string&) override {}
    bool isAnimationPlaying() const override { return figure_.isPlaying; }
    bool isHit(float x, float y) const override { return Vec2{x, y} == figure_.place; }
    Vec2 getPosition() const override { return figure_.place; }

private:
    Figure& figure_;
};

class HeadlessBox final : public IBoxNodeAdapter {
public:
    explicit HeadlessBox(int& shakes) : shakes_(shakes) {}

    float getTargetPositionY() const override { return Target.top(); }
    std::pair<float, float> getTargetPositionXRange() const override { return {Target.x, Target.right()}; }
    float getBottomPositionY() const override { return Target.y; }
    void shake() override { ++shakes_; }
    bool isHit(float x, float y) const override { return Target.contains({x, y}); }

private:
    // The target spans x from -100 to 100 and y from -60 to 0, which is below both rows of
    // figures.
    static constexpr Rect Target = HeadlessView::BoxTarget;

    int& shakes_;
};

class HeadlessWood final : public IWoodNodeAdapter {
public:
    std::vector<Vec2> getFunglingSlots() const override { return {}; }
    std::vector<Vec2> getMoldSlots() const override { return {}; }
    void setWoodAppearance(bool, bool) override {}
    void setMold(Mold&, int) override {}
    void setFungling(GameObject::Fungling&, int) override {}
};

class HeadlessDelegate final : public IPlantLogicDelegate {
public:
    explicit HeadlessDelegate(HeadlessView& view) : view_(view) {}

    void setupBackground(std::uint32_t id) override { note("background", id); }
    void setupLight(std::uint32_t id) override { note("light", id); }
    void setupHumidifier(std::uint32_t id) override { note("humidifier", id); }
    void setupHeater(std::uint32_t id) override { note("heater", id); }
    void setupBox(std::uint32_t id) override { note("box", id); }
    void setupWood(std::uint32_t id) override { note("wood", id); }
    void processEvent(PlantEvent) override {}

    std::unique_ptr<IWoodNodeAdapter> createWoodNode() override { return std::make_unique<HeadlessWood>(); }
    // The slot number picks the figure, and `at` throws for a number outside the row. The array
    // never reallocates, so the adapter's reference stays good while the view does.
    std::unique_ptr<IFunglingNodeAdapter> createFunglingNode(int slot) override {
        return std::make_unique<HeadlessFungling>(view_.slots.at(slot));
    }
    std::unique_ptr<IBoxNodeAdapter> createBoxNode() override { return std::make_unique<HeadlessBox>(view_.boxShakes); }
    std::unique_ptr<IMoldNodeAdapter> createMoldNode(int slot) override {
        return std::make_unique<HeadlessMold>(view_.molds.at(slot));
    }

private:
    void note(const char* piece, std::uint32_t id) { view_.setups.push_back(fmt::format("{} {}", piece, id)); }

    HeadlessView& view_;
};

// Figures stand at x = 0, 50, 100 and so on. Slot 1 at (50, 300) and mold place 1 at (50, 200)
// share their x, and only the row tells them apart.
constexpr float FigureSpacing = 50;
constexpr float SlotRowY = 300;
constexpr float MoldRowY = 200;

void standInRow(std::span<Figure> figures, float y) {
    for (float x = 0; Figure & figure : figures) {
        figure.place = {x, y};
        x += FigureSpacing;
    }
}

}  // namespace

HeadlessView::HeadlessView() {
    standInRow(slots, SlotRowY);
    standInRow(molds, MoldRowY);
}

HeadlessPlant::HeadlessPlant(int plantIndex) {
    // Stops the clock before the logic is created, so that its start-up and the later updates see
    // no time but what the test adds.
    engine::Clock::pin(engine::Clock::now());
    logic = PlantLogic::create(std::make_unique<HeadlessDelegate>(view));
    logic->plantIndex = plantIndex;
    logic->initialize(plantIndex);
}

void HeadlessPlant::play(float seconds) {
    // A sixtieth of a second, rounded up to whole microseconds. Sixty frames make 1,000,020, so
    // play(1) never ends just short of a full second on the clock.
    constexpr std::chrono::microseconds Frame(16'667);
    // Rounds to the nearest frame and runs at least one: play(0.5) makes 30 updates and play(0)
    // still makes one.
    for (long frames = std::max(std::lround(seconds / FrameSeconds), 1L); frames > 0; --frames) {
        engine::Clock::advance(Frame);
        logic->update(FrameSeconds);
    }
}

void HeadlessPlant::stayAway(std::chrono::seconds time) {
    engine::Clock::advance(time);
    // The frame keeps its usual length, so the logic can learn of the long absence only from the
    // clock.
    logic->update(FrameSeconds);
}

void HeadlessPlant::place(int index, std::uint32_t funglingId, std::uint32_t flags) {
    // Goes through the state that a save would restore, so the creature is grown at once without
    // any time passing. The wood is taken from the running logic, and fields not named here keep
    // their defaults.
    slot(index).deserializeFromState({.state = GameObject::StateId::Adult,
                                      .woodId = logic->getWoodId(),
                                      .funglingId = funglingId,
                                      .baseFunglingId = funglingId,
                                      .flags = flags});
}

bool HeadlessPlant::tapSlot(int index) {
    const Vec2 point = view.slots.at(index).place;
    return logic->tap(point.x, point.y);
}

bool HeadlessPlant::tapMold(int index) {
    const Vec2 point = view.molds.at(index).place;
    return logic->tap(point.x, point.y);
}

int HeadlessPlant::count(GameObject::StateId state) const {
    int found = 0;
    for (int index = 0; index < PlantLogic::SlotCount; ++index) {
        found += slot(index).getState() == state ? 1 : 0;
    }
    return found;
}
