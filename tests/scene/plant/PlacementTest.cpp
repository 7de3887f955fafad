#include <cmath>
#include <utility>

#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "scene/plant/PlantLayer.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"

using engine::Size;
using LayoutType = PlantLayer::LayoutType;

namespace {

/// A garden's pictures as the first garden's layouts mark them (content/layouts/garden/), read as the game reads them.
struct Pictures {
    Pictures() {
        writeAnimation(game, "background.bin",
                       {{{"root"},
                         {"null_box", "", "x: 392, y: 256"},
                         {"null_heater", "", "x: 632, y: 262"},
                         {"null_floor_bottom", "", "x: 400, y: 193"},
                         {"null_wood_over_prop", "", "x: 158, y: 561"}}});
        writeAnimation(game, "wood.bin",
                       {{{"root"},
                         {"null_canopy", "", "y: 205"},
                         {"null_shadow_bottom", "", "y: -221"},
                         {"null_row_bottom", "", "y: -172"},
                         {"null_wheel_bottom", "", "y: -180"}}});
        figures = PlantLayer::measure(*AnimationSpriteNode::create("background.bin"),
                                      *AnimationSpriteNode::create("wood.bin"));
        // The first garden's box, with its first heater, as they are drawn.
        figures.boxHeight = 118;
        figures.boxDepth = 8;
        figures.heaterHeight = 104;
        figures.heaterDepth = 4;
    }

    TestGame game;
    PlantLayer::Figures figures{};
};

/// The scene's bars as the Hud's layouts mark them, in UI points: the bottom of the top bar's buttons below the top of
/// the margin, the top of the bottom bar's buttons and of what stands over them, an empty food's glow, above its
/// bottom.
constexpr float PortraitTopBar = 144;
constexpr float LandscapeTopBar = 79;
constexpr float BottomButtons = 100;
constexpr float BottomBar = 158.8f;
/// In screen points: the scene's margin, and the banner's band.
constexpr float Margin = 8;
constexpr float Banner = 24;

/// A screen's garden: the root of the one log of a portrait screen, or of either half of a landscape one, with what
/// the scene's bars leave of it, and a safe area of so many points in from its top and bottom edges.
struct Shape {
    Size screen;
    float safeTop = 0;
    float safeBottom = 0;

    bool isPortrait() const { return screen.width < screen.height; }
    LayoutType type() const { return isPortrait() ? LayoutType::Normal : LayoutType::Zoom; }
    float layerWidth() const { return isPortrait() ? screen.width : screen.width / 2; }
    float uiScale() const { return isPortrait() ? screen.width / 640 : (screen.height - safeTop - safeBottom) / 768; }

    // In screen points from the bottom.
    float band() const { return safeBottom + Banner; }
    float barBottom() const { return band() + Margin + BottomBar * uiScale(); }
    float barTop() const {
        return screen.height - safeTop - Margin - (isPortrait() ? PortraitTopBar : LandscapeTopBar) * uiScale();
    }
    float buttons() const { return band() + Margin + BottomButtons * uiScale(); }

    float designWidth(const PlantLayer::Figures& figures) const {
        return PlantLayer::fitWidth(type(), layerWidth(), barTop() - barBottom(), 4 * uiScale(), figures,
                                    barBottom() - buttons());
    }
    float rootScale(const PlantLayer::Figures& figures) const { return layerWidth() / designWidth(figures); }
    Size root(const PlantLayer::Figures& figures) const {
        return {designWidth(figures), screen.height / rootScale(figures)};
    }

    /// From the root's bottom, in its units.
    PlantLayer::Room room(const PlantLayer::Figures& figures) const {
        const float scale = rootScale(figures);
        return {
            .top = barTop() / scale,
            .bottom = barBottom() / scale,
            .buttons = buttons() / scale,
            .band = band() / scale,
            .clearance = 4 * uiScale() / scale,
        };
    }

    PlantLayer::Placement place(const PlantLayer::Figures& figures) const {
        return PlantLayer::place(root(figures), type(), room(figures), figures);
    }
};

std::vector<Shape> shapesOfTheRange() {
    std::vector<Shape> shapes;
    for (float longToShort = 4.f / 3; longToShort <= 21.f / 9 + 0.001f; longToShort += 0.025f) {
        for (const float safeTop : {0.f, 80.f}) {
            for (const float safeBottom : {0.f, 40.f}) {
                shapes.push_back({{1080, std::round(1080 * longToShort)}, safeTop, safeBottom});
                // Turned, a phone's camera stands at a side, but a tablet's gesture bar may stay at the bottom.
                if (safeTop == 0) {
                    shapes.push_back({{std::round(1080 * longToShort), 1080}, 0, safeBottom});
                }
            }
        }
    }
    // A 3:4 tablet with a gesture bar at the top and the bottom, where the whole background's width is too short for
    // the tallest heater between the bars.
    shapes.push_back({{768, 1024}, 40, 40});
    return shapes;
}

/// Each shape of the range with each garden's figures.
std::vector<std::pair<Shape, PlantLayer::Figures>> shapesOfTheRangeWith(
    std::initializer_list<PlantLayer::Figures> gardens) {
    std::vector<std::pair<Shape, PlantLayer::Figures>> cases;
    for (const Shape& shape : shapesOfTheRange()) {
        for (const PlantLayer::Figures& figures : gardens) {
            cases.emplace_back(shape, figures);
        }
    }
    return cases;
}

TEST(PlacementTest, readsTheFiguresFromTheMarkersOfThePictures) {
    const Pictures pictures;
    const PlantLayer::Figures& figures = pictures.figures;
    EXPECT_FLOAT_EQ(figures.boxY, 256);
    EXPECT_FLOAT_EQ(figures.floorBottom, 193);
    EXPECT_FLOAT_EQ(figures.propUnderWood, 561);
    EXPECT_FLOAT_EQ(figures.canopyHeight, 205);
    EXPECT_FLOAT_EQ(figures.logDepth, 221);
    EXPECT_FLOAT_EQ(figures.rowDepth, 172);
    EXPECT_FLOAT_EQ(figures.heaterY, 262);
    EXPECT_FLOAT_EQ(figures.wheelDepth, 180);
}

TEST(PlacementTest, keepsTheLogTheBoxAndTheFloorWholeBetweenTheBarsOverTheWholeRange) {
    const Pictures pictures;
    // The tallest of the heaters, with the first garden's box and with a chest whose open lid rises high behind it, so
    // high that on a 3:4 tablet with deep insets even the whole background's width leaves it too little room over the
    // bar.
    PlantLayer::Figures basket = pictures.figures;
    basket.heaterHeight = 196;
    PlantLayer::Figures chest = basket;
    chest.boxHeight = 165;
    for (const auto& [shape, figures] : shapesOfTheRangeWith({basket, chest})) {
        SCOPED_TRACE(testing::Message() << shape.screen.width << "x" << shape.screen.height << " safe " << shape.safeTop
                                        << "," << shape.safeBottom << ", box " << figures.boxHeight);
        const PlantLayer::Placement placed = shape.place(figures);
        const PlantLayer::Room room = shape.room(figures);
        const float box = placed.backgroundY + figures.boxY + placed.boxLift;
        const float boxBottom = box - figures.boxDepth;
        const float heater = placed.backgroundY + figures.heaterY + placed.heaterLift;
        const float glow = placed.woodY - figures.wheelDepth;

        EXPECT_LE(placed.backgroundY, 0) << "the layer's bottom shows bare";
        EXPECT_LE(placed.woodY + figures.canopyHeight, room.top) << "the top row is under the top bar";
        EXPECT_GE(placed.woodY - figures.logDepth, room.bottom) << "the log's shadow is under the bottom bar";
        EXPECT_GE(boxBottom, room.buttons) << "the box is under the bottom buttons";
        EXPECT_GE(heater - figures.heaterDepth, room.buttons) << "the heater is under the bottom buttons";
        constexpr float Rounding = 0.01f;
        if (shape.isPortrait()) {
            // The box and the heater drop to the bottom bar, and where the bar leaves too little room, down to the
            // buttons below the bar's reach.
            if (boxBottom < room.bottom - Rounding) {
                EXPECT_GE(shape.designWidth(figures), 800) << "the box leaves the bar before the root is widest";
            }
            if (heater - figures.heaterDepth < room.bottom - Rounding) {
                EXPECT_GE(shape.designWidth(figures), 800) << "the heater leaves the bar before the root is widest";
            }
            EXPECT_GE(glow + Rounding, heater + figures.heaterHeight + room.clearance)
                << "the heater covers the glow of their key kinds";
            EXPECT_GE(glow + Rounding, box + figures.boxHeight) << "the box covers the glow of their key kinds";
        }
        // Only a floor that stands as high as it can without baring the layer's bottom may reach under it.
        if (placed.backgroundY < 0) {
            EXPECT_GE(placed.backgroundY + figures.floorBottom, shape.isPortrait() ? room.bottom : room.band)
                << "the floor is under the bottom bar";
        }
    }
}

// Where the old rules already fitted, they stand: the log above the middle by the root's tallness, the background
// sliding down by two thirds of the height that the root lacks. 1620x1080 has a tallness of about 0.6 and lets the
// background drop about 46 units, so that a change to the slide or the lift fails there.
TEST(PlacementTest, keepsWhatTheRulesGaveWhereTheGardenFitted) {
    const Pictures pictures;
    for (const Size screen : {Size{640, 1136}, Size{1080, 2400}, Size{1080, 2520}, Size{1024, 768}, Size{1620, 1080}}) {
        const Shape shape{screen};
        const float height = shape.root(pictures.figures).height;
        const float tallness = std::clamp((height - 960) / (1136 - 960), 0.f, 1.f);
        EXPECT_EQ(shape.place(pictures.figures),
                  (PlantLayer::Placement{height / 2 + 80 * tallness, -std::max(1136 - height, 0.f) / 1.5f}))
            << screen.width << "x" << screen.height;
    }
    const Shape between{{1620, 1080}};
    const float height = between.root(pictures.figures).height;
    EXPECT_GT(height, 960);
    EXPECT_LT(height, 1136);
    EXPECT_NEAR((1136 - height) / 1.5f, 46, 0.5);
}

// A phone keeps the normal width, insets and all; a tablet too short for the garden shows more of the background's
// sides, but never more than all of it.
TEST(PlacementTest, widensTheRootOnlyWhereTheGardenLacksRoom) {
    const Pictures pictures;
    for (const Shape& phone : {Shape{{1080, 1920}}, Shape{{1080, 1920}, 136, 63}, Shape{{1080, 2400}, 136, 63},
                               Shape{{1080, 2520}, 120, 66}, Shape{{640, 1136}}, Shape{{1280, 1920}}}) {
        EXPECT_EQ(phone.designWidth(pictures.figures), 640) << phone.screen.width << "x" << phone.screen.height;
    }
    const float tablet = Shape{{768, 1024}, 40, 40}.designWidth(pictures.figures);
    EXPECT_GT(tablet, 700);
    EXPECT_LT(tablet, 800);
    EXPECT_EQ(Shape({{768, 900}, 40, 40}).designWidth(pictures.figures), 800);
    EXPECT_EQ(Shape({{2048, 1536}}).designWidth(pictures.figures), 800);
}

// Turned, a long phone's half is as high as a wider screen's and wider still: it shows more of the background's sides,
// so that the box and the tallest heater stand clear of the bottom row over the buttons, and the light and the
// humidifier hang below the top bar, at much the same size as on a 16:9 screen. A 4:3 one has room to spare.
TEST(PlacementTest, showsMoreOfTheSidesOnALongPhoneTurned) {
    const Pictures pictures;
    PlantLayer::Figures figures = pictures.figures;
    figures.heaterHeight = 196;
    // The first garden's light, which hangs this high above the log's middle on a turned screen.
    figures.hangingHeight = 364;
    const Shape wide{{1920, 1080}};
    const float wideScale = wide.rootScale(figures);
    for (const Shape& shape :
         {wide, Shape{{2400, 1080}}, Shape{{2400, 1080}, 0, 63}, Shape{{2520, 1080}}, Shape{{2532, 1170}, 0, 102}}) {
        SCOPED_TRACE(testing::Message() << shape.screen.width << "x" << shape.screen.height);
        const PlantLayer::Placement placed = shape.place(figures);
        const PlantLayer::Room room = shape.room(figures);
        const float box = placed.backgroundY + figures.boxY + placed.boxLift;
        const float heater = placed.backgroundY + figures.heaterY + placed.heaterLift;
        const float row = placed.woodY - std::max(figures.rowDepth, figures.wheelDepth);
        constexpr float Rounding = 0.01f;
        EXPECT_LE(placed.woodY + figures.hangingHeight, room.top - room.clearance + Rounding)
            << "the light is under the bar";
        EXPECT_GE(row + Rounding, box + figures.boxHeight + room.clearance) << "the box covers the bottom row";
        EXPECT_GE(row + Rounding, heater + figures.heaterHeight + room.clearance) << "the heater covers the bottom row";
        EXPECT_GE(box - figures.boxDepth + Rounding, room.buttons) << "the box is under the bottom buttons";
        EXPECT_GE(heater - figures.heaterDepth + Rounding, room.buttons) << "the heater is under the bottom buttons";
        EXPECT_GT(shape.designWidth(figures), 800);
        EXPECT_LE(shape.designWidth(figures), 1280);
        EXPECT_NEAR(shape.rootScale(figures) / wideScale, 1, 0.1) << "the garden is much smaller than on 16:9";
    }
    EXPECT_EQ(Shape({{1024, 768}}).designWidth(figures), 800);
}

// An inset or a banner's band moves the log, the box and the floor with the bars.
TEST(PlacementTest, movesTheGardenWithTheBarsOnAShortScreen) {
    const Pictures pictures;
    const Shape frame{{2400, 1080}};
    const Shape inset{{2400, 1080}, 0, 63};
    const PlantLayer::Placement atFrame = frame.place(pictures.figures);
    const PlantLayer::Placement atInset = inset.place(pictures.figures);
    EXPECT_GT(atInset.backgroundY + pictures.figures.boxY + atInset.boxLift,
              atFrame.backgroundY + pictures.figures.boxY + atFrame.boxLift);
}

}  // namespace
