/*
 * Runs the two logs and decides which of them are on screen and where. The shape of the screen
 * chooses between one log and two halves; which log a portrait screen shows is kept in the
 * inventory's flags, not here. Touches go to the visible layers, while food and frame updates
 * reach both logs. init() has to come first, as it fills the layers and logs that the other
 * methods index by plant.
 */
#include "scene/plant/Garden.h"

#include <algorithm>
#include <ranges>

#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "rules/quests/RewardPanelManager.h"
#include "scene/plant/PlantLayer.h"

using namespace engine;

namespace {

// Each plant must stand at its own index, because getPlantsInLayout() cuts this array by plant id.
// The original comes first, so it is also asked first about a touch.
constexpr std::array Plants{Garden::OriginalPlant, Garden::SeasonalPlant};

// The bars are measured on screen, so the layer stands in its place first.
void fit(PlantLayer& layer, const Rect& area, PlantLayer::LayoutType type, const PlantLayer::Bars& bars) {
    layer.setPosition(area.origin());
    layer.setBars(bars);
    // This lays the pieces out again even where setBars() found the bars unchanged and did
    // nothing.
    layer.resizeLayer(area.size(), type);
    layer.refreshEquipments();
}

/// The other log on a portrait screen is hidden, and so is the seasonal one side by side before it is available.
auto plantsOnScreen(const std::array<RefPtr<PlantLayer>, GameEnums::PlantCount>& layers) {
    // The view is lazy and refers to the layers, so it must not outlive them.
    return Plants | std::views::filter([&layers](int plant) { return layers[plant]->isVisible(); });
}

}  // namespace

bool Garden::init() {
    for (const int plant : Plants) {
        addChild(layers_[plant] = PlantLayer::create(plant, screen_, PlantLayer::LayoutType::Normal));
        // Pushed in the order of the plants, so that getLog() can use the plant as index.
        logs_.push_back(layers_[plant]->getPlantLogic());
    }
    return true;
}

void Garden::update(float dt) {
    for (PlantLayer* layer : layers_) {
        // A hidden log grows on too. The seasonal one stands still until it has been started,
        // though the trigger below runs for it all the same.
        layer->update(dt);
        RewardPanelManager::getInstance().trigger_PlantLogicUpdated(*layer->getPlantLogic());
    }
}

GameObject::Fungling& Garden::getFungling(Place place) const {
    return getLog(place.plant).getFungling(place.slot);
}

// Layout

void Garden::layOut(Size screen, const PlantLayer::Bars& bars) {
    // Stored first, as isDual() reads it. A square screen counts as dual.
    screen_ = screen;
    bars_ = bars;
    if (isDual()) {
        setupPlantModeToDual();
    } else {
        setupPlantModeToSingle();
    }
}

void Garden::setBars(const PlantLayer::Bars& bars) {
    bars_ = bars;
    for (PlantLayer* layer : layers_) {
        layer->setBars(bars);
    }
}

float Garden::getGrownReach() const {
    return layers_[OriginalPlant]->getGrownReach();
}

void Garden::setupPlantModeToSingle() {
    PlantLayer& shown = *layers_[getPrimaryPlantId()];
    // Only the shown log is fitted. The other keeps its former layout until changePlant() or
    // layOut() comes back here for it.
    fit(shown, Rect::of({}, screen_), PlantLayer::LayoutType::Normal, bars_);
    shown.setVisible(true);
    layers_[getNextPlantId()]->setVisible(false);
}

void Garden::setupPlantModeToDual() {
    const float half = screen_.width / 2;
    for (const int plant : Plants) {
        // On a screen of 1136 by 640 each half is 568 wide: plant 0 starts at x 0 and plant 1 at
        // 568. The seasonal layer is fitted even while it stays hidden.
        fit(*layers_[plant], {half * static_cast<float>(plant), 0, half, screen_.height}, PlantLayer::LayoutType::Zoom,
            bars_);
    }
    const bool hasSecondLog = Inventory::getInstance().getSystemFlag(SystemFlag::SecondLogAvailable);
    layers_[OriginalPlant]->setVisible(true);
    layers_[SeasonalPlant]->setVisible(hasSecondLog);
    if (hasSecondLog) {
        initSeasonsByOriginIfNecessary();
    }
}

int Garden::getPrimaryPlantId() {
    return Inventory::getInstance().getSystemFlag(SystemFlag::SeasonsLogShown) ? SeasonalPlant : OriginalPlant;
}

std::span<const int> Garden::getPlantsInLayout() const {
    const std::span<const int> all = Plants;
    // For the seasonal plant, index 1, this gives a span of that one element. The array is static,
    // so the span stays valid after the call.
    return isDual() ? all : all.subspan(getPrimaryPlantId(), 1);
}

bool Garden::changePlant(int plant) {
    if (isDual() || plant == getPrimaryPlantId()) {
        return false;
    }
    // Has to precede setupPlantModeToSingle(), which reads from this flag which log to show.
    Inventory::getInstance().setSystemFlag(SystemFlag::SeasonsLogShown, plant == SeasonalPlant);
    if (plant == SeasonalPlant) {
        initSeasonsByOriginIfNecessary();
    }
    setupPlantModeToSingle();
    return true;
}

// The seasonal log starts when it is first seen, with the food and the items that run on the other.
void Garden::initSeasonsByOriginIfNecessary() {
    Inventory& inventory = Inventory::getInstance();
    // Once started, the log keeps its own course: another run would overwrite its food and items
    // with the original's.
    if (inventory.getSystemFlag(SystemFlag::SeasonsLogStarted)) {
        return;
    }
    PlantLogic& seasonal = getLog(SeasonalPlant);
    seasonal.resetLastUpdateDate();
    seasonal.setFood(getLog(OriginalPlant).getFood());
    seasonal.setItemManager(getLog(OriginalPlant).getItemManager());
    // PlantLayer runs the seasonal log only once this flag is set, so it is set after the food and
    // the items are in place.
    inventory.setSystemFlag(SystemFlag::SeasonsLogStarted, true);
}

bool Garden::isMoldedWoodShown() const {
    return std::ranges::any_of(getPlantsInLayout(), [&](int plant) { return getLog(plant).isWoodMolded(); });
}

// What the player does

void Garden::useFood(int index) {
    // The hidden log is fed as well, but the use counts once, below.
    for (const auto& log : logs_) {
        log->useFood(index);
    }
    Inventory::getInstance().getGamePlayStatistics().addNumberOfUsingFoods();
    RewardPanelManager::getInstance().trigger_FoodUsed();
    ScriptManager::getInstance().trigger_FoodUsed();
}

bool Garden::tapPlant(Vec2 point) {
    return std::ranges::any_of(plantsOnScreen(layers_), [&](int plant) { return getLog(plant).tap(point.x, point.y); });
}

bool Garden::invertLockState(Vec2 point) {
    return std::ranges::any_of(plantsOnScreen(layers_),
                               [&](int plant) { return getLog(plant).invertLockState(point.x, point.y); });
}

void Garden::swipePlant(Vec2 point) {
    // Unlike a tap, a swipe is passed to each visible log and does not stop at a hit.
    for (const int plant : plantsOnScreen(layers_)) {
        getLog(plant).swipe(point.x, point.y);
    }
}

void Garden::replant(Place source, Place target) {
    if (source == target) {
        return;
    }
    Statistics& statistics = Inventory::getInstance().getGamePlayStatistics();
    statistics.addNumberOfReplantings();
    // In an exchange between the logs, the creature that stands on the seasonal log is the one
    // that goes to the original, whichever way the player dragged. From {1, 3} to {0, 5} or back,
    // slot 3 of plant 1 is looked at. This must happen before the swap below.
    if (source.plant != target.plant &&
        getFungling(source.plant == SeasonalPlant ? source : target).isSeasonsFungling()) {
        statistics.addNumberOfReplantingsToOrigin();
    }
    RewardPanelManager::getInstance().trigger_Replant();
    getLog(target.plant).swapFungling(target.slot, getFungling(source));
}

std::optional<Garden::Place> Garden::getFunglingPlaceAt(Vec2 point) const {
    return findPlace(point, &PlantLogic::getFunglingSlotIndexAt);
}

std::optional<Garden::Place> Garden::getTouchableFunglingPlaceAt(Vec2 point) const {
    return findPlace(point, &PlantLogic::getTouchableFunglingSlotIndexAt);
}

std::optional<Garden::Place> Garden::findPlace(Vec2 point, int (PlantLogic::*findSlot)(float, float) const) const {
    for (const int plant : plantsOnScreen(layers_)) {
        // The caller's member function decides which slots count; the first visible log with a
        // match wins.
        if (const int slot = (getLog(plant).*findSlot)(point.x, point.y); slot != PlantLogic::NoSlot) {
            return Place{plant, slot};
        }
    }
    return std::nullopt;
}
