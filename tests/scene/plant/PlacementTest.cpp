#include <cmath>

#include <gmock/gmock.h>

#include "scene/plant/PlantLayer.h"

using engine::Size;
using LayoutType = PlantLayer::LayoutType;

namespace {

// What the log's and the floor's pictures reach, in design units: the box of the first garden stands 256 above the
// background's bottom edge and reaches 8 below that, the log's top row 205 above its middle and its shadow 221 below,
// the floor's lowest pictures 193 above the background's bottom edge.
constexpr float BoxY = 256;
constexpr float BoxDepth = 8;
constexpr float Canopy = 205;
constexpr float Shadow = 221;
constexpr float FloorBottom = 193;

/// A screen's garden: the root of the one log of a portrait screen, or of either half of a landscape one, with what
/// the scene's bars and the landscape bottom buttons leave of it, as measured on screen in UI points.
struct Shape {
    Size screen;

    bool isPortrait() const { return screen.width < screen.height; }
    LayoutType type() const { return isPortrait() ? LayoutType::Normal : LayoutType::Zoom; }
    float layerWidth() const { return isPortrait() ? screen.width : screen.width / 2; }
    float rootScale() const { return layerWidth() / (isPortrait() ? 640.f : 800.f); }
    Size root() const { return {isPortrait() ? 640.f : 800.f, screen.height / rootScale()}; }
    float unitsPerPoint() const {
        const float uiScale = isPortrait() ? screen.width / 640 : screen.height / 768;
        return uiScale / rootScale();
    }
    float topBar() const { return (isPortrait() ? 151.f : 85.f) * unitsPerPoint(); }
    float bottomBar() const { return (isPortrait() ? 186.f : 182.f) * unitsPerPoint(); }
    float bottomButtons() const { return (isPortrait() ? 186.f : 132.f) * unitsPerPoint(); }
    float bottomBand() const { return (isPortrait() ? 186.f : 17.f) * unitsPerPoint(); }

    PlantLayer::Placement place() const { return PlantLayer::place(root(), type(), unitsPerPoint(), BoxY); }
};

std::vector<Shape> shapesOfTheRange() {
    std::vector<Shape> shapes;
    for (float longToShort = 4.f / 3; longToShort <= 21.f / 9 + 0.001f; longToShort += 0.025f) {
        shapes.push_back({{1080, std::round(1080 * longToShort)}});
        shapes.push_back({{std::round(1080 * longToShort), 1080}});
    }
    return shapes;
}

TEST(PlacementTest, keepsTheLogTheBoxAndTheFloorWholeBetweenTheBarsOverTheWholeRange) {
    for (const Shape& shape : shapesOfTheRange()) {
        SCOPED_TRACE(testing::Message() << shape.screen.width << "x" << shape.screen.height);
        const PlantLayer::Placement placed = shape.place();
        const float height = shape.root().height;
        const float boxBottom = placed.backgroundY + BoxY + placed.boxLift - BoxDepth;

        EXPECT_LE(placed.backgroundY, 0) << "the layer's bottom shows bare";
        EXPECT_LE(placed.woodY + Canopy, height - shape.topBar()) << "the top row is under the top bar";
        EXPECT_GE(placed.woodY - Shadow, shape.bottomBar()) << "the log's shadow is under the bottom bar";
        EXPECT_GE(boxBottom, shape.bottomButtons()) << "the box is under the bottom buttons";
        EXPECT_GE(placed.backgroundY + FloorBottom, shape.bottomBand()) << "the floor is under the bottom bar";
    }
}

// Where the old rules already fitted, they stand: the log above the middle by the root's tallness, the background
// sliding down by two thirds of the height that the root lacks.
TEST(PlacementTest, keepsWhatTheRulesGaveWhereTheGardenFitted) {
    for (const Size screen : {Size{640, 1136}, Size{1080, 2400}, Size{1080, 2520}, Size{1024, 768}}) {
        const Shape shape{screen};
        const float height = shape.root().height;
        const float tallness = std::clamp((height - 960) / (1136 - 960), 0.f, 1.f);
        EXPECT_EQ(shape.place(),
                  (PlantLayer::Placement{height / 2 + 80 * tallness, -std::max(1136 - height, 0.f) / 1.5f}))
            << screen.width << "x" << screen.height;
    }
}

}  // namespace
