#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rules/log/PlantLogic.h"

/// What a log would show. The slots stand in a row and the mold places in another, far enough apart to touch one alone.
struct HeadlessView {
    struct Figure {
        engine::Vec2 place;     ///< where it stands, in world space
        engine::Vec2 position;  ///< of a creature in flight, in world space
        std::string animation;
        bool isPlaying = false;  ///< animations end at once unless a test holds this
        float opacity = 1;
        std::vector<std::uint32_t> effects;
    };

    static constexpr engine::Rect BoxTarget{-100, -60, 200, 60};

    HeadlessView();

    std::array<Figure, PlantLogic::SlotCount> slots;
    std::array<Figure, MoldManager::PlaceCount> molds;
    std::vector<std::string> setups;  ///< such as "light 3", in order
    int boxShakes = 0;
};

/// A log without a screen, on the pinned clock. It needs the game data.
class HeadlessPlant {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    /// A new log in the given box.
    explicit HeadlessPlant(int plantIndex = 0);

    PlantLogic* operator->() const { return logic.get(); }
    GameObject::Fungling& slot(int index) const { return logic->getFungling(index); }

    /// Moves the clock frame by frame.
    void play(float seconds);
    /// Moves the clock at one stroke, then runs a frame.
    void stayAway(std::chrono::seconds time);
    /// Puts a grown creature of this log on the slot.
    void place(int index, std::uint32_t funglingId, std::uint32_t flags = 0);
    bool tapSlot(int index);
    bool tapMold(int index);
    int count(GameObject::StateId state) const;

    HeadlessView view;
    std::shared_ptr<PlantLogic> logic;
};
