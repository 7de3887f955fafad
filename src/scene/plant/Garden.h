#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"
#include "foundation/GameEnums.h"
#include "scene/plant/PlantLayer.h"

class PlantLogic;

namespace GameObject {
class Fungling;
}

/// The two logs of the growing scene: one at a time on a portrait screen, side by side on a landscape one.
/// A plant is the index of a log, as in GameEnums::PlantType. Points are in world space.
class Garden : public engine::Node, public rktlib::create_func<Garden> {
public:
    using Logs = std::vector<std::shared_ptr<PlantLogic>>;

    static constexpr int OriginalPlant = static_cast<int>(GameEnums::PlantType::Original);
    static constexpr int SeasonalPlant = static_cast<int>(GameEnums::PlantType::Seasonal);

    struct Place {
        int plant;
        int slot;

        bool operator==(const Place&) const = default;
    };

    bool init();
    /// Runs the logs; the scene calls it once a frame unless the game is paused.
    void update(float dt) override;

    const Logs& getPlantLogics() const { return logs_; }
    PlantLogic& getLog(int plant) const { return *logs_.at(static_cast<std::size_t>(plant)); }
    GameObject::Fungling& getFungling(Place place) const;

    // Layout

    /// Keeps the logs, the boxes and the floors clear of the bars.
    void layOut(engine::Size screen, const PlantLayer::Bars& bars);
    /// Places the logs again where the bars have moved.
    void setBars(const PlantLayer::Bars& bars);
    engine::Size getScreenSize() const { return screen_; }
    bool isDual() const { return isDual(screen_); }
    static bool isDual(engine::Size screen) { return screen.width >= screen.height; }
    /// How far above its feet a tall kind reaches grown, in the log's units.
    float getGrownReach() const;
    /// The plant that a portrait screen shows, and the other.
    static int getPrimaryPlantId();
    static int getNextPlantId() { return 1 - getPrimaryPlantId(); }
    /// The primary plant or, side by side, both: also while the second is not available yet and its half is empty.
    std::span<const int> getPlantsInLayout() const;
    /// False side by side, and for the plant that is shown already.
    bool changePlant(int plant);

    bool isMoldedWoodShown() const;

    // What the player does

    void useFood(int index);
    /// A hidden log takes no touch. These two stop at the first log on which they hit a creature.
    bool tapPlant(engine::Vec2 point);
    bool invertLockState(engine::Vec2 point);
    void swipePlant(engine::Vec2 point);
    /// Exchanges what stands on two places.
    void replant(Place source, Place target);

    /// Any slot of a visible log, also an empty one.
    std::optional<Place> getFunglingPlaceAt(engine::Vec2 point) const;
    /// Only one whose creature can be picked up.
    std::optional<Place> getTouchableFunglingPlaceAt(engine::Vec2 point) const;

private:
    void setupPlantModeToSingle();
    void setupPlantModeToDual();
    void initSeasonsByOriginIfNecessary();
    std::optional<Place> findPlace(engine::Vec2 point, int (PlantLogic::*findSlot)(float, float) const) const;

    std::array<engine::RefPtr<PlantLayer>, GameEnums::PlantCount> layers_;
    Logs logs_;
    engine::Size screen_{640, 1136};  ///< until the first layOut(), a tall portrait screen at the design width
    PlantLayer::Bars bars_{};
};
